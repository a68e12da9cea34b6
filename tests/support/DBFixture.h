#pragma once
// A shown form with a small in-memory dataset of accounts-like rows and a
// data source over it, for the data-aware controls.

#include "DataTestSupport.h"
#include "FormFixture.h"
#include "SysUtils.h"

class DBFixture : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        ds = Create<ztest::TMemDataSet>(form.data());
        ds->SetName(QStringLiteral("Qry"));
        code = ztest::AddField<TStringField>(ds, QStringLiteral("COD"), 5);
        flag = ztest::AddField<TStringField>(ds, QStringLiteral("FLAG"), 1);
        name = ztest::AddField<TStringField>(ds, QStringLiteral("NAME"), 20);
        name->SetDisplayLabel(QStringLiteral("Nombre"));
        ds->Data = {{QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("uno")},
                    {QStringLiteral("B"), QStringLiteral("N"), QStringLiteral("dos")},
                    {QStringLiteral("C"), QVariant(), QStringLiteral("tres")}};
        src = Create<TDataSource>(form.data());
        src->SetDataSet(ds);
        ds->Open();
    }

    // The value stored for record recNo (not the buffer being edited).
    QVariant Stored(int recNo, TField* field) { return ds->Rows().at(recNo - 1).at(field->Index()); }

    // Refuses "MAL" in the field with a Spanish message.
    static void RefuseMal(TField* field)
    {
        field->OnValidate = [](TField* f) {
            if (f->AsString() == QLatin1String("MAL"))
                throw Exception(QStringLiteral("Valor no válido"));
        };
    }

    ztest::TMemDataSet* ds = nullptr;
    TStringField* code = nullptr;
    TStringField* flag = nullptr;
    TStringField* name = nullptr;
    TDataSource* src = nullptr;
};
