/*
 * Defines the suite's shared context; the texts start empty, which readers take as not set, as the
 * master form's FormCreate does when it refuses a blank gStParUsu.
 */
#include "Globales.h"

QString gStProtocolo;
QString gStAliasCnx;
QString gStParSrv;
QString gStParUsu;
QString gStParPas;
QString gStParEmp;
QString gStParHpv;
QStringList gSlParams;
QString gStVersionCliente;
QString gStFechaCliente;

QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicKeyToken;

QString gStNombProg;
QString gStCampoLlave;
quint8 gByParametro = 0;

QString gStCodiUsua;
QString gStPassUsua;
QString gStCodiEmpr;
QString gStTipoUsuario;
bool gBoUsuaAudi = false;
