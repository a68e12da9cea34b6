#pragma once
// Working context of the suite, shared by the host, the base-form library and
// every module loaded into the process. Defined once, in this library, so
// that a module loaded with dlopen and the host see the same values.

#include <QString>
#include <QStringList>

// Handed over by the module's entry point.
extern QString gStProtocolo;
extern QString gStAliasCnx;
extern QString gStParSrv;
extern QString gStParUsu;
extern QString gStParPas;          // the user's password: never logged or shown
extern QString gStParEmp;
extern QString gStParHpv;
extern QStringList gSlParams;
extern QString gStVersionCliente;
extern QString gStFechaCliente;

// Identity of the module's application server.
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicKeyToken;

// Set by a module's main form before the base form's creation handler runs.
extern QString gStNombProg;        // program code
extern QString gStCampoLlave;      // key field of the form's records
extern quint8 gByParametro;

// Filled by the library once the user has logged in; read by the modules.
extern QString gStCodiUsua;
extern QString gStPassUsua;
extern QString gStCodiEmpr;
extern QString gStTipoUsuario;
extern bool gBoUsuaAudi;
