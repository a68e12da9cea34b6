#pragma once
// Classes by name, for the description reader: each class that a description
// may name registers a factory once (Z_REGISTER_CLASS in its .cpp).

#include "Classes.h"

#include <QMetaObject>

using TComponentFactory = TComponent* (*)(TComponent* owner);

struct TComponentClass {
    const QMetaObject* metaObject = nullptr;
    TComponentFactory create = nullptr;
};

void RegisterClass(const QMetaObject* metaObject, TComponentFactory factory);
// Name matched without regard to case; nullptr when not registered.
const TComponentClass* FindClass(const QString& className);

// A form's or data module's description, by class name, compiled in as a Qt
// resource (":/forms/UNmVemdo.dfm").
void RegisterDescription(const QString& className, const QString& resourcePath);
QString FindDescription(const QString& className);

template <class T>
TComponent* CreateComponentOf(TComponent* owner)
{
    return Create<T>(owner);
}

#define Z_REGISTER_CLASS(T) \
    static const bool z_registered_##T = [] { RegisterClass(&T::staticMetaObject, &CreateComponentOf<T>); return true; }()

#define Z_REGISTER_DESCRIPTION(T, path) \
    static const bool z_described_##T = [] { RegisterDescription(QStringLiteral(#T), QStringLiteral(path)); return true; }()
