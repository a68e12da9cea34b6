#pragma once
// The main form over the real server, on the database of the test
// executable (SQLite, or PostgreSQL for the one labelled "postgres"), with a
// few rows the record rules need beside the demo data.

#include "FormaFixture.h"
#include "SysUtils.h"

namespace ztest {

class ReglasCuentas : public FormaCuentas, public ::testing::WithParamInterface<Backend> {
protected:
    // Demo accounts by CAS_CONT.
    static constexpr int kEmpleadoConCentro = 1; // 510506: "S", "E", "S", OBS_ACUM "S", scheme 1 (keys)
    static constexpr int kSinCentro = 7;         // 250505: "N", "S", "E", OBS_ACUM "S" here
    static constexpr int kPensiones = 15;        // 237010: scheme 3 (keys)
    static constexpr int kProvision = 22;        // 261005: scheme 2 (no keys)
    static constexpr int kCentroFijo = 25;       // 510530: fixed cost centre 10
    static constexpr int kSinEsquema = 99;       // scheme 9, which NM_PILGO lacks

    Backend Base() const override { return GetParam(); }
    void PrepararDatos() override;
    void SetUp() override;

    void IrACaso(int casCont);
    // Appends an account of the current company and scheme 1 with this code.
    void Nueva(const QString& codigo);
    void Escribir(const char* campo, const QVariant& valor);
    // The message of the error f raises; empty when it raises none.
    static QString Rechazo(const std::function<void()>& f);
    // Every field's text of the current record.
    QString Registro() const;
    int Filas(const QString& where);
    // The accumulated-observation controls: true when all three are open,
    // false when all three are locked; fails the test when they disagree.
    bool ObservacionesAbiertas() const;
};

} // namespace ztest
