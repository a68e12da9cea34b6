#pragma once
// The module's main unit: the twelve exported functions, start-up and unload
// of the module's data modules and forms, the parser of the extra parameter
// string and the identity of the module's application server.
//
// The exports use the C calling convention: x86-64 Linux has a single one,
// so the "standard call" of the W variants needs no marking. A null text
// pointer from the host reads as the empty text. No C++ exception crosses
// into the host: an export that fails shows the error's message through the
// application object and returns 0 (or nothing).

#include "ComStr.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TfrmFormaMaestro;

#define ZNM_EXPORT extern "C" __attribute__((visibility("default")))

ZNM_EXPORT uint32_t ZOpLoadDllW(const char16_t* a1, const char16_t* a2, const char16_t* a3, const char16_t* a4,
                                const char16_t* a5, const char16_t* a6, const char16_t* a7, const char16_t* a8,
                                const char16_t* a9);
ZNM_EXPORT uint32_t ZOpLoadDll(BSTR a1, BSTR a2, BSTR a3, BSTR a4, BSTR a5, BSTR a6, BSTR a7, BSTR a8, BSTR a9);
ZNM_EXPORT void ZOpUnLoadDll();
ZNM_EXPORT BSTR getServerGuidNet();
ZNM_EXPORT BSTR getServerNameNet();
ZNM_EXPORT BSTR getServerPublicT();
ZNM_EXPORT const char16_t* getServerGuidNetW(const char16_t** destino);
ZNM_EXPORT const char16_t* getServerNameNetW(const char16_t** destino);
ZNM_EXPORT const char16_t* getServerPublicTW(const char16_t** destino);
ZNM_EXPORT void CambiarTamano(int32_t ancho, int32_t alto);
ZNM_EXPORT void CambiarAltura(int32_t alto);
ZNM_EXPORT void CambiarTamanoW(const char16_t* ancho, const char16_t* alto);

// What the exports do, with errors raised as exceptions.

// Start-up with the nine arguments, in the order of the entry points; returns
// the main form's window handle. A module still holding objects of an
// earlier start-up releases them first.
uint32_t IniciarModulo(const QStringList& argumentos);
// Creates the module's data modules and forms into their references.
void CrearFormas();
// Closes and frees what the references hold; each one only when set.
void DescargarModulo();
// Both texts converted (EConvertError) before anything is resized.
void CambiarTamanoTextos(const QString& ancho, const QString& alto);
// Splits the extra parameter string into gSlParams and leaves in it the
// filter item ("AND ...") or the empty text.
void ProcesarParametros(QString& pStParametros);

// The exports' main form: set once every object of a start-up exists.
TfrmFormaMaestro* FormaPrincipal();
