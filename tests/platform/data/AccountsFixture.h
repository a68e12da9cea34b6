/*
 * Builds an in-memory dataset with three rows and hangs validation, change, calculation,
 * new-record and post rules on its fields. The handlers work on the struct's own members, so they
 * act when a test opens, edits or posts through ds. The component owner frees the dataset together
 * with the struct.
 */
#pragma once
// A small dataset shaped like the account records: a code, a name of 5
// characters, a nature checked on validate, two flags whose change rules
// clear dependent columns, a number and a calculated display text.

#include "DataTestSupport.h"

#include <gtest/gtest.h>

namespace ztest {

struct Accounts {
    Accounts()
    {
        owner = new TComponent(nullptr);
        ds = new TMemDataSet(owner);
        ds->SetName(QStringLiteral("QryCuentas"));
        cod = AddField<TSmallintField>(ds, QStringLiteral("COD"));
        nom = AddField<TStringField>(ds, QStringLiteral("NOM"), 5);
        nat = AddField<TStringField>(ds, QStringLiteral("NAT"), 1);
        man = AddField<TStringField>(ds, QStringLiteral("MAN"), 1);
        tip = AddField<TStringField>(ds, QStringLiteral("TIP"), 1);
        nit = AddField<TFloatField>(ds, QStringLiteral("NIT"));
        calc = AddField<TStringField>(ds, QStringLiteral("CALC"), 20, fkCalculated);

        nat->OnValidate = [](TField* f) {
            // An empty nature is accepted; testing for it first also keeps v[0] from reading an
            // empty string.
            const QString v = f->AsString();
            if (!v.isEmpty() && v[0] != u'C' && v[0] != u'D')
                throw Exception(QStringLiteral("La Naturaleza de la cuenta no es válida"));
        };
        man->OnChange = [this](TField* f) {
            if (f->AsString() == u"N")
                tip->Clear();
        };
        tip->OnChange = [this](TField* f) {
            // Any text other than O or N clears the number, the empty text included.
            if (f->AsString() != u"O" && f->AsString() != u"N")
                nit->Clear();
        };
        ds->OnCalcFields = [this](TDataSet*) { calc->SetAsString(nom->AsString() + u'/' + cod->AsString()); };
        ds->OnNewRecord = [this](TDataSet*) { cod->SetAsInteger(7); };
        // The flag is read at each post, so a test can switch the refusal on and off while the
        // dataset is open.
        ds->BeforePost = [this](TDataSet*) {
            if (refusePost)
                throw Exception(QStringLiteral("Falta Definición de Tipo de Tercero"));
        };

        // Values follow the order in which the fields were added. CALC has none, being computed:
        // the first row gives "UNO/1". An empty QVariant stands for null.
        ds->Data = {
            {1, QStringLiteral("UNO"), QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("O"), 900.0},
            {2, QStringLiteral("DOS"), QStringLiteral("C"), QStringLiteral("N"), QVariant(), QVariant()},
            {3, QStringLiteral("TRES"), QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("E"), QVariant()},
        };
    }
    ~Accounts() { owner->Free(); }
    // The handlers capture this, so a copy would carry rules that act on the fields of another
    // struct.
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    // Field values of the current record, as text, "|"-separated.
    QString Record() const
    {
        QStringList values;
        for (TField* f : ds->Fields())
            values << f->AsString();
        return values.join(u'|');
    }

    bool refusePost = false;
    TComponent* owner;
    TMemDataSet* ds;
    TSmallintField* cod;
    TStringField *nom, *nat, *man, *tip;
    TFloatField* nit;
    TStringField* calc;
};

} // namespace ztest
