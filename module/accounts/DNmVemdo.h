/*
 * Holds the code tables of the account screens and reports as compile-time constants, then
 * declares the data module whose datasets, event handlers and import steps work on them. A record
 * passes from the new-record or edit handler through field validation and change rules to the
 * before-post handler, while scroll, cancel and insert handlers bring the form's controls back in
 * line with it. Calculated display names and report variables are derived from the current record.
 * The handlers take few arguments and share state through the member datasets, so the position of
 * a dataset's cursor matters to whoever calls them. The account query's initial text has to be
 * kept before a company change alters it, because it is restored from that copy.
 */
#pragma once
// The account data module: the account records of NM_VEMDO and the datasets
// through which the module reads the related tables of the current company,
// with the codes and texts of the account's coded columns.

#include "DataModule.h"
#include "DataSource.h"
#include "FieldTypes.h"
#include "FrxClasses.h"
#include "FrxDesigner.h"
#include "FrxExports.h"
#include "SClientDataSet.h"

#include <QChar>
#include <QStringView>

// Types of third party (TIP_TERC), by index: other, employee, severance
// fund, embargo, beneficiary, entity, accumulated.
inline constexpr QChar gArTipoTercero[7] = {u'O', u'E', u'C', u'M', u'B', u'N', u'A'};

// One code of a coded column with the text that stands for it.
struct TCodigoTexto {
    // The stored value, and the only link between tables of different order. Type 'M' is item 1 of
    // gItemsTipoTercero but element 3 of gArTipoTercero, so a combo position must first become a
    // code and then be searched in gArTipoTercero before gReporteTipoTercero[3], "EMBARGOS", can
    // be read.
    QChar Codigo;
    // A view that owns no characters. The tables here point it at string literals, which live as
    // long as the program; a view of a temporary QString would dangle.
    QStringView Texto;
};

// The type combo lists the types in this order, not in gArTipoTercero's.
inline constexpr TCodigoTexto gItemsTipoTercero[7] = {
    {u'E', u"Empleado"},     {u'M', u"Embargo"}, {u'C', u"Cesantias"}, {u'N', u"Entidad"},
    {u'B', u"Beneficiario"}, {u'O', u"Otros"},   {u'A', u"Acumulados"}};
// The word both accounts reports print, by index of gArTipoTercero.
inline constexpr QStringView gReporteTipoTercero[7] = {u"OTROS",        u"EMPLEADOS", u"CESANTIAS", u"EMBARGOS",
                                                       u"BENEFICIARIO", u"ENTIDAD",   u"ACUMULADOS"};

// Entity kinds, the NIT_TERC of an account of type "N": kind k is element
// k - 1, with the entity combo's item and the code the reports print.
struct TEntidad {
    // The number in the text is for the reader; the kind comes from the element's position. Combo
    // position 4 shows "5 - Banco (BAN)" and stands for kind 5.
    QStringView Item;
    // Printed in place of the long item, so that a report column stays short: "EPS" for kind 1.
    QStringView Reporte;
};
// Position is meaning here: inserting or reordering an element changes what the stored NIT_TERC
// values stand for. Kind 8 reads gEntidades[7], "CCF". The array does no range check, so an index
// must come from a kind between 1 and 23; a kind of 0, which is also what an empty number usually
// reads as, would give index -1.
inline constexpr TEntidad gEntidades[23] = {
    {u"1 - Entidad Promotora de Salud (EPS)", u"EPS"},
    {u"2 - Administradora de Fondos de Pensiones (AFP)", u"AFP"},
    {u"3 - Administradora de Fondos de Cesantías (AFC)", u"AFC"},
    {u"4 - Administradora de Riesgos Profesionales (ARP)", u"ARP"},
    {u"5 - Banco (BAN)", u"BAN"},
    {u"6 - Corporación (COR)", u"COR"},
    {u"7 - Caja de Previsión Social (CPS)", u"CPS"},
    {u"8 - Caja de Compensación Familiar (CCF)", u"CCF"},
    {u"9 - Administradora Integral de Riesgos (INT)", u"INT"},
    {u"10 - Aporte Voluntaria de Pensión (APV)", u"APV"},
    {u"11 - Cuotas Partes Pensionales (CPP)", u"CCP"},
    {u"12 - Pensión Voluntaria 1 (PV1)", u"PV1"},
    {u"13 - Ahorro para el Fomento Construcción (FCO)", u"FCO"},
    {u"14 - Fomento Construcción 1 (FC1)", u"FC1"},
    {u"15 - Fomento Construcción 2 (FC2)", u"FC2"},
    {u"16 - Sindicato (SIN)", u"SIN"},
    {u"17 - Aportes Patronales Voluntarios 1 (AP1)", u"AP1"},
    {u"18 - Aportes Patronales Voluntarios 2 (AP2)", u"AP2"},
    {u"19 - Aportes Patronales Fomento Construcción (FP0)", u"FP0"},
    {u"20 - Aportes Patronales Fomento Construcción 1 (FP1)", u"FP1"},
    {u"21 - Aportes Patronales Fomento Construcción 2 (FP2)", u"FP2"},
    {u"22 - Aporte Voluntario Gerneral (AVG)", u"AVG"},
    {u"23 - Fomento Construcción General (FCG)", u"FCG"}};

// NAT_CUEN: the radio group's items; the reports print the words beside.
inline constexpr TCodigoTexto gItemsNaturaleza[2] = {{u'D', u"Débito"}, {u'C', u"Crédito"}};
// Runs parallel to gItemsNaturaleza and carries no code of its own: 'D' is found at 0 and prints
// "DEBITO", 'C' at 1 and prints "CREDITO". Both arrays must be reordered together, or debits and
// credits would be printed the wrong way round.
inline constexpr QStringView gReporteNaturaleza[2] = {u"DEBITO", u"CREDITO"};
// TIP_EMBA: how an embargo's holder is identified.
inline constexpr TCodigoTexto gItemsTipoEmbargo[2] = {{u'B', u"Beneficiario"}, {u'J', u"Juzgado"}};
// TIP_CUEN: the combo's items (also printed) and the grid's pick list.
inline constexpr TCodigoTexto gItemsTipoCuenta[4] = {
    {u'P', u"CXP (P)"}, {u'C', u"CXC (C)"}, {u'G', u"Gasto (G)"}, {u'N', u"Ninguno (N)"}};
// Each entry starts with the code that gItemsTipoCuenta holds at the same position, so "G-Gasto
// (G)" cut to one character gives 'G'. A new entry has to keep its code in front.
inline constexpr QStringView gPickTipoCuenta[4] = {u"P-CXP (P)", u"C-CXC (C)", u"G-Gasto (G)", u"N-Ninguno (N)"};
// MAN_CEOP and MAN_UNES: operating-centre and business-unit modes.
inline constexpr TCodigoTexto gItemsManejoCentro[3] = {
    {u'N', u"N - No maneja"}, {u'G', u"G - Genérico"}, {u'E', u"E - Empleado"}};
// MAN_CCOS and MAN_TERC: the radio groups' items.
inline constexpr TCodigoTexto gItemsSiNo[2] = {{u'S', u"Sí"}, {u'N', u"No"}};
// Grid pick lists: OBS_ACUM, and TIP_NOMI and MAN_ARBO. A picked entry is
// cut to the column's one character, which is the code stored.
inline constexpr QStringView gPickObsAcum[2] = {u"Sí", u"No"};
// Cutting "S-Si" leaves 'S' and "N-No" leaves 'N', the same two codes as gItemsSiNo. A translated
// or reworded entry must still begin with the stored letter.
inline constexpr QStringView gPickSiNo[2] = {u"S-Si", u"N-No"};

// Positions (from 0) of the main form's grid columns that code addresses by
// index; UNmVemdo.dfm fixes the order. OBS_ACUM is locked and opened by the
// accumulated-observation rule; TIP_NOMI, MAN_ARBO and TIP_CUEN are the
// optional columns that a company's payroll parameters hide.
inline constexpr int kColumnaObsAcum = 14;
// Counted from 0, this is the sixteenth column. If a column is added or moved in the form
// description, this group of constants must follow by hand: the compiler can't see the mismatch,
// and the wrong column would be hidden or locked.
inline constexpr int kColumnaTipNomi = 15;
// Its cells and those of the column before it take their values from gPickSiNo.
inline constexpr int kColumnaManArbo = 16;
// Its cells take their values from gPickTipoCuenta, not from the combo's items, whose texts do not
// start with the code.
inline constexpr int kColumnaTipCuen = 17;
// The grey of the controls that the current account locks (a TColor).
inline constexpr int gGrisBloqueado = 0x00E9E9E9;

// The MEMBER properties give Qt's meta-object system read and write access by name to the
// component pointers, and Q_INVOKABLE does the same for calls to the handlers. Those lookups use
// strings and are case-sensitive, so a renamed member or handler still compiles and fails only at
// run time. A new component needs both its pointer below and its property here if it is to be
// reached by name. The properties declare no NOTIFY signal, so replacing a pointer tells nobody.
class TDtmNmVemdo : public TDataModule {
    Q_OBJECT
    Q_PROPERTY(SClientDataSet* QryNmVemdo MEMBER QryNmVemdo)
    Q_PROPERTY(TStringField* QryNmVemdoACT_USUA MEMBER QryNmVemdoACT_USUA)
    Q_PROPERTY(TDateTimeField* QryNmVemdoACT_HORA MEMBER QryNmVemdoACT_HORA)
    Q_PROPERTY(TStringField* QryNmVemdoACT_ESTA MEMBER QryNmVemdoACT_ESTA)
    Q_PROPERTY(TSmallintField* QryNmVemdoCOD_EMPR MEMBER QryNmVemdoCOD_EMPR)
    Q_PROPERTY(TSmallintField* QryNmVemdoCOD_CONT MEMBER QryNmVemdoCOD_CONT)
    Q_PROPERTY(TStringField* QryNmVemdoCOD_CUEN MEMBER QryNmVemdoCOD_CUEN)
    Q_PROPERTY(TStringField* QryNmVemdoNOM_CUEN MEMBER QryNmVemdoNOM_CUEN)
    Q_PROPERTY(TStringField* QryNmVemdoNAT_CUEN MEMBER QryNmVemdoNAT_CUEN)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_CCOS MEMBER QryNmVemdoMAN_CCOS)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_TERC MEMBER QryNmVemdoMAN_TERC)
    Q_PROPERTY(TStringField* QryNmVemdoTIP_TERC MEMBER QryNmVemdoTIP_TERC)
    Q_PROPERTY(TFloatField* QryNmVemdoNIT_TERC MEMBER QryNmVemdoNIT_TERC)
    Q_PROPERTY(TStringField* QryNmVemdoCOD_CLAV MEMBER QryNmVemdoCOD_CLAV)
    Q_PROPERTY(TStringField* QryNmVemdoSUB_CUE1 MEMBER QryNmVemdoSUB_CUE1)
    Q_PROPERTY(TStringField* QryNmVemdoSUB_CUE2 MEMBER QryNmVemdoSUB_CUE2)
    Q_PROPERTY(TStringField* QryNmVemdoSUB_CUE3 MEMBER QryNmVemdoSUB_CUE3)
    Q_PROPERTY(TStringField* QryNmVemdoSUB_CUE4 MEMBER QryNmVemdoSUB_CUE4)
    Q_PROPERTY(TStringField* QryNmVemdoSUB_CUE5 MEMBER QryNmVemdoSUB_CUE5)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_BASE MEMBER QryNmVemdoMAN_BASE)
    Q_PROPERTY(TStringField* QryNmVemdoTIP_EMBA MEMBER QryNmVemdoTIP_EMBA)
    Q_PROPERTY(TStringField* QryNmVemdoOBS_ACUM MEMBER QryNmVemdoOBS_ACUM)
    Q_PROPERTY(TSmallintField* QryNmVemdoCOD_CCOS MEMBER QryNmVemdoCOD_CCOS)
    Q_PROPERTY(TStringField* QryNmVemdoTIP_NOMI MEMBER QryNmVemdoTIP_NOMI)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_ARBO MEMBER QryNmVemdoMAN_ARBO)
    Q_PROPERTY(TStringField* QryNmVemdoTIP_CUEN MEMBER QryNmVemdoTIP_CUEN)
    Q_PROPERTY(TWideStringField* DtfNmbEmpresa MEMBER DtfNmbEmpresa)
    Q_PROPERTY(TWideStringField* DtfNmbConta MEMBER DtfNmbConta)
    Q_PROPERTY(TWideStringField* DtfNmbCcos MEMBER DtfNmbCcos)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_CEOP MEMBER QryNmVemdoMAN_CEOP)
    Q_PROPERTY(TSmallintField* QryNmVemdoCOD_CEOP MEMBER QryNmVemdoCOD_CEOP)
    Q_PROPERTY(TWideStringField* DtfNmbCeop MEMBER DtfNmbCeop)
    Q_PROPERTY(TStringField* QryNmVemdoMAN_UNES MEMBER QryNmVemdoMAN_UNES)
    Q_PROPERTY(TSmallintField* QryNmVemdoCOD_UNES MEMBER QryNmVemdoCOD_UNES)
    Q_PROPERTY(TWideStringField* DtfNmbUnes MEMBER DtfNmbUnes)
    Q_PROPERTY(TIntegerField* QryNmVemdoCAS_CONT MEMBER QryNmVemdoCAS_CONT)

    Q_PROPERTY(SClientDataSet* QryIcCuent MEMBER QryIcCuent)
    Q_PROPERTY(TSmallintField* QryIcCuentCOD_EMPR MEMBER QryIcCuentCOD_EMPR)
    Q_PROPERTY(TIntegerField* QryIcCuentCUE_CONT MEMBER QryIcCuentCUE_CONT)
    Q_PROPERTY(TStringField* QryIcCuentCUE_NOMB MEMBER QryIcCuentCUE_NOMB)
    Q_PROPERTY(TStringField* QryIcCuentCUE_CODI MEMBER QryIcCuentCUE_CODI)
    Q_PROPERTY(TStringField* QryIcCuentCUE_NATU MEMBER QryIcCuentCUE_NATU)
    Q_PROPERTY(TStringField* QryIcCuentCUE_MTER MEMBER QryIcCuentCUE_MTER)
    Q_PROPERTY(TStringField* QryIcCuentCUE_MCCO MEMBER QryIcCuentCUE_MCCO)
    Q_PROPERTY(TStringField* QryIcCuentCUE_MPRO MEMBER QryIcCuentCUE_MPRO)
    Q_PROPERTY(TStringField* QryIcCuentCUE_MARE MEMBER QryIcCuentCUE_MARE)

    Q_PROPERTY(SClientDataSet* QryCnCuentas MEMBER QryCnCuentas)

    Q_PROPERTY(SClientDataSet* QryNmPilgo MEMBER QryNmPilgo)
    Q_PROPERTY(TSmallintField* QryNmPilgoCOD_EMPR MEMBER QryNmPilgoCOD_EMPR)
    Q_PROPERTY(TSmallintField* QryNmPilgoCOD_CONT MEMBER QryNmPilgoCOD_CONT)
    Q_PROPERTY(TStringField* QryNmPilgoNOM_CONT MEMBER QryNmPilgoNOM_CONT)

    Q_PROPERTY(SClientDataSet* QryManejoClave MEMBER QryManejoClave)
    Q_PROPERTY(TStringField* QryManejoClaveMAN_CLAV MEMBER QryManejoClaveMAN_CLAV)

    Q_PROPERTY(SClientDataSet* QryNmParic MEMBER QryNmParic)
    Q_PROPERTY(TStringField* QryNmParicFLU_PRSE MEMBER QryNmParicFLU_PRSE)
    Q_PROPERTY(TStringField* QryNmParicMAN_TINO MEMBER QryNmParicMAN_TINO)
    Q_PROPERTY(TStringField* QryNmParicMAN_ARBO MEMBER QryNmParicMAN_ARBO)
    Q_PROPERTY(TStringField* QryNmParicLIQ_DETA MEMBER QryNmParicLIQ_DETA)
    Q_PROPERTY(TSmallintField* QryNmParicCOD_EMPR MEMBER QryNmParicCOD_EMPR)
    Q_PROPERTY(TStringField* QryNmParicMAN_UNID MEMBER QryNmParicMAN_UNID)
    Q_PROPERTY(TStringField* QryNmParicTIP_UNID MEMBER QryNmParicTIP_UNID)
    Q_PROPERTY(TStringField* QryNmParicREL_CCOS MEMBER QryNmParicREL_CCOS)
    Q_PROPERTY(TIntegerField* QryNmParicNUM_CONS MEMBER QryNmParicNUM_CONS)
    Q_PROPERTY(TSmallintField* QryNmParicCOD_ARBO MEMBER QryNmParicCOD_ARBO)
    Q_PROPERTY(TStringField* QryNmParicIDE_ARBO MEMBER QryNmParicIDE_ARBO)
    Q_PROPERTY(TSmallintField* QryNmParicNUM_NIVE MEMBER QryNmParicNUM_NIVE)
    Q_PROPERTY(TStringField* QryNmParicACT_USUA MEMBER QryNmParicACT_USUA)
    Q_PROPERTY(TDateTimeField* QryNmParicACT_HORA MEMBER QryNmParicACT_HORA)
    Q_PROPERTY(TStringField* QryNmParicACT_ESTA MEMBER QryNmParicACT_ESTA)
    Q_PROPERTY(TStringField* QryNmParicMAN_CENT MEMBER QryNmParicMAN_CENT)
    Q_PROPERTY(TStringField* QryNmParicPAI_SESO MEMBER QryNmParicPAI_SESO)
    Q_PROPERTY(TStringField* QryNmParicTIP_NIVE MEMBER QryNmParicTIP_NIVE)
    Q_PROPERTY(TStringField* QryNmParicAJU_SESO MEMBER QryNmParicAJU_SESO)
    Q_PROPERTY(TStringField* QryNmParicREL_TERC MEMBER QryNmParicREL_TERC)
    Q_PROPERTY(TStringField* QryNmParicCON_INMO MEMBER QryNmParicCON_INMO)
    Q_PROPERTY(TStringField* QryNmParicTIP_INMO MEMBER QryNmParicTIP_INMO)
    Q_PROPERTY(TStringField* QryNmParicCUE_INMO MEMBER QryNmParicCUE_INMO)
    Q_PROPERTY(TStringField* QryNmParicCTP_INMO MEMBER QryNmParicCTP_INMO)
    Q_PROPERTY(TStringField* QryNmParicCON_DEIN MEMBER QryNmParicCON_DEIN)
    Q_PROPERTY(TStringField* QryNmParicTIP_DEIN MEMBER QryNmParicTIP_DEIN)
    Q_PROPERTY(TStringField* QryNmParicCUE_DEIN MEMBER QryNmParicCUE_DEIN)
    Q_PROPERTY(TStringField* QryNmParicCTP_DEIN MEMBER QryNmParicCTP_DEIN)
    Q_PROPERTY(TStringField* QryNmParicNOM_MCEN MEMBER QryNmParicNOM_MCEN)
    Q_PROPERTY(TStringField* QryNmParicSEP_CCFS MEMBER QryNmParicSEP_CCFS)
    Q_PROPERTY(TStringField* QryNmParicDIS_CCOS MEMBER QryNmParicDIS_CCOS)
    Q_PROPERTY(TStringField* QryNmParicAJU_DIST MEMBER QryNmParicAJU_DIST)
    Q_PROPERTY(TStringField* QryNmParicAPR_CENT MEMBER QryNmParicAPR_CENT)
    Q_PROPERTY(TStringField* QryNmParicCXP_CESA MEMBER QryNmParicCXP_CESA)
    Q_PROPERTY(TStringField* QryNmParicMOD_CONU MEMBER QryNmParicMOD_CONU)
    Q_PROPERTY(TStringField* QryNmParicLIQ_JUSS MEMBER QryNmParicLIQ_JUSS)
    Q_PROPERTY(TStringField* QryNmParicUTI_DIST MEMBER QryNmParicUTI_DIST)
    Q_PROPERTY(TStringField* QryNmParicTOM_DIPE MEMBER QryNmParicTOM_DIPE)
    Q_PROPERTY(TStringField* QryNmParicCXP_SUCU MEMBER QryNmParicCXP_SUCU)
    Q_PROPERTY(TStringField* QryNmParicLIQ_PAGS MEMBER QryNmParicLIQ_PAGS)
    Q_PROPERTY(TStringField* QryNmParicOTR_CONT MEMBER QryNmParicOTR_CONT)
    Q_PROPERTY(TStringField* QryNmParicLIQ_AUTO MEMBER QryNmParicLIQ_AUTO)
    Q_PROPERTY(TStringField* QryNmParicINS_PRES MEMBER QryNmParicINS_PRES)
    Q_PROPERTY(TStringField* QryNmParicTER_RELA MEMBER QryNmParicTER_RELA)
    Q_PROPERTY(TStringField* QryNmParicACT_DIST MEMBER QryNmParicACT_DIST)
    Q_PROPERTY(TStringField* QryNmParicUSA_PERI MEMBER QryNmParicUSA_PERI)
    Q_PROPERTY(TStringField* QryNmParicGEN_USOP MEMBER QryNmParicGEN_USOP)
    Q_PROPERTY(TStringField* QryNmParicDIS_NOVE MEMBER QryNmParicDIS_NOVE)
    Q_PROPERTY(TStringField* QryNmParicEXC_SUSE MEMBER QryNmParicEXC_SUSE)
    Q_PROPERTY(TStringField* QryNmParicMAN_MVRE MEMBER QryNmParicMAN_MVRE)
    Q_PROPERTY(TStringField* QryNmParicACT_AUTO MEMBER QryNmParicACT_AUTO)
    Q_PROPERTY(TStringField* QryNmParicACT_PARA MEMBER QryNmParicACT_PARA)
    Q_PROPERTY(TStringField* QryNmParicVDS_PRNO MEMBER QryNmParicVDS_PRNO)
    Q_PROPERTY(TStringField* QryNmParicACT_ACUM MEMBER QryNmParicACT_ACUM)
    Q_PROPERTY(TStringField* QryNmParicVAL_ANVI MEMBER QryNmParicVAL_ANVI)
    Q_PROPERTY(TStringField* QryNmParicCON_RECE MEMBER QryNmParicCON_RECE)
    Q_PROPERTY(TStringField* QryNmParicSEP_FOND MEMBER QryNmParicSEP_FOND)
    Q_PROPERTY(TStringField* QryNmParicDLE_CENT MEMBER QryNmParicDLE_CENT)
    Q_PROPERTY(TStringField* QryNmParicACT_ACUG MEMBER QryNmParicACT_ACUG)
    Q_PROPERTY(TStringField* QryNmParicACT_PARG MEMBER QryNmParicACT_PARG)
    Q_PROPERTY(TStringField* QryNmParicACT_AUTG MEMBER QryNmParicACT_AUTG)

    Q_PROPERTY(SClientDataSet* QryGnCcost MEMBER QryGnCcost)
    Q_PROPERTY(TSmallintField* QryGnCcostCOD_CCOS MEMBER QryGnCcostCOD_CCOS)
    Q_PROPERTY(TWideStringField* QryGnCcostNOM_CCOS MEMBER QryGnCcostNOM_CCOS)

    Q_PROPERTY(SClientDataSet* QryTemporal MEMBER QryTemporal)

    Q_PROPERTY(SClientDataSet* QryGnEmpre MEMBER QryGnEmpre)
    Q_PROPERTY(TSmallintField* QryGnEmprecod_empr MEMBER QryGnEmprecod_empr)
    Q_PROPERTY(TStringField* QryGnEmprenom_empr MEMBER QryGnEmprenom_empr)
    Q_PROPERTY(TStringField* QryGnEmpreemp_defa MEMBER QryGnEmpreemp_defa)
    Q_PROPERTY(TStringField* QryGnEmpredir_empr MEMBER QryGnEmpredir_empr)
    Q_PROPERTY(TStringField* QryGnEmpretel_empr MEMBER QryGnEmpretel_empr)
    Q_PROPERTY(TFloatField* QryGnEmprenit_empr MEMBER QryGnEmprenit_empr)
    Q_PROPERTY(TStringField* QryGnEmprenom_base MEMBER QryGnEmprenom_base)
    Q_PROPERTY(TStringField* QryGnEmpreini_empr MEMBER QryGnEmpreini_empr)
    Q_PROPERTY(TBlobField* QryGnEmprebmp_repo MEMBER QryGnEmprebmp_repo)
    Q_PROPERTY(TStringField* QryGnEmpreact_usua MEMBER QryGnEmpreact_usua)
    Q_PROPERTY(TDateTimeField* QryGnEmpreact_hora MEMBER QryGnEmpreact_hora)
    Q_PROPERTY(TStringField* QryGnEmpreact_esta MEMBER QryGnEmpreact_esta)
    Q_PROPERTY(TWideStringField* QryGnEmprerif_empr MEMBER QryGnEmprerif_empr)
    Q_PROPERTY(TWideStringField* QryGnEmprenum_segu MEMBER QryGnEmprenum_segu)
    Q_PROPERTY(TWideStringField* QryGnEmprenum_ince MEMBER QryGnEmprenum_ince)
    Q_PROPERTY(TSmallintField* QryGnEmprepai_empr MEMBER QryGnEmprepai_empr)
    Q_PROPERTY(TStringField* QryGnEmpreTIP_ENTI MEMBER QryGnEmpreTIP_ENTI)
    Q_PROPERTY(TSmallintField* QryGnEmpreCOD_MONE MEMBER QryGnEmpreCOD_MONE)
    Q_PROPERTY(TStringField* QryGnEmpreGRU_EMPR MEMBER QryGnEmpreGRU_EMPR)
    Q_PROPERTY(TStringField* QryGnEmpreIND_ESTA MEMBER QryGnEmpreIND_ESTA)
    Q_PROPERTY(TStringField* QryGnEmpreMAN_VIST MEMBER QryGnEmpreMAN_VIST)
    Q_PROPERTY(TSmallintField* QryGnEmpreCOD_EMSE MEMBER QryGnEmpreCOD_EMSE)
    Q_PROPERTY(TStringField* QryGnEmpreCHK_CODI MEMBER QryGnEmpreCHK_CODI)
    Q_PROPERTY(TSmallintField* QryGnEmpreCOD_DIFL MEMBER QryGnEmpreCOD_DIFL)
    Q_PROPERTY(TIntegerField* QryGnEmpreCAS_CONT MEMBER QryGnEmpreCAS_CONT)
    Q_PROPERTY(TWideStringField* QryGnEmpreNRO_CUEN MEMBER QryGnEmpreNRO_CUEN)
    Q_PROPERTY(TWideStringField* QryGnEmpreNOM_ENTB MEMBER QryGnEmpreNOM_ENTB)
    Q_PROPERTY(TStringField* QryGnEmpreTIP_CUEN MEMBER QryGnEmpreTIP_CUEN)

    Q_PROPERTY(SClientDataSet* QryGnEmpre2 MEMBER QryGnEmpre2)
    Q_PROPERTY(TSmallintField* QryGnEmpre2COD_EMPR MEMBER QryGnEmpre2COD_EMPR)
    Q_PROPERTY(TStringField* QryGnEmpre2INI_EMPR MEMBER QryGnEmpre2INI_EMPR)
    Q_PROPERTY(TStringField* QryGnEmpre2NOM_EMPR MEMBER QryGnEmpre2NOM_EMPR)
    Q_PROPERTY(TBlobField* QryGnEmpre2BMP_REPO MEMBER QryGnEmpre2BMP_REPO)
    Q_PROPERTY(TFloatField* QryGnEmpre2NIT_EMPR MEMBER QryGnEmpre2NIT_EMPR)
    Q_PROPERTY(TSmallintField* QryGnEmpre2PAI_EMPR MEMBER QryGnEmpre2PAI_EMPR)

    Q_PROPERTY(TDataSource* DtsIcCuent MEMBER DtsIcCuent)

    Q_PROPERTY(TfrxDBDataset* frxDBGnEmpre MEMBER frxDBGnEmpre)
    Q_PROPERTY(TfrxDBDataset* frxDBNmVemdo MEMBER frxDBNmVemdo)
    Q_PROPERTY(TfrxDBDataset* frxDBNmParic MEMBER frxDBNmParic)
    Q_PROPERTY(TfrxReport* FrxRptNmVemdo MEMBER FrxRptNmVemdo)
    Q_PROPERTY(TfrxRTFExport* frxRTFExport1 MEMBER frxRTFExport1)
    Q_PROPERTY(TfrxPDFExport* frxPDFExport1 MEMBER frxPDFExport1)
    Q_PROPERTY(TfrxBMPExport* frxBMPExport1 MEMBER frxBMPExport1)
    Q_PROPERTY(TfrxDesigner* frxDesigner1 MEMBER frxDesigner1)

public:
    // The accounts report's value event: four variables by their exact names.
    Q_INVOKABLE void FrxRptNmVemdoGetValue(const QString& VarName, QVariant& Value);

    // The in-class initialisers set the component pointers to null before the constructor's body
    // starts, so no dataset or field can be used until something has filled its pointer. With
    // explicit, a bare TComponent pointer can't turn into a module by implicit conversion.
    explicit TDtmNmVemdo(TComponent* owner);
    // The base destructor is virtual, as override requires, so deleting the module through a
    // TDataModule pointer also runs this one.
    ~TDtmNmVemdo() override;

    // Has the shape of the VCL's OnCreate event, which fires once the components have been loaded
    // from the description. Sender is the object that raises the event.
    Q_INVOKABLE void DataModuleCreate(TObject* Sender);

    // Rules of the account records.
    Q_INVOKABLE void QryNmVemdoNewRecord(TDataSet* DataSet);
    // In the VCL's event order this runs when an existing record has entered the edit state and
    // before its first change. A new record does not pass through here; it goes through the
    // new-record and after-insert handlers.
    Q_INVOKABLE void QryNmVemdoAfterEdit(TDataSet* DataSet);
    // The last point at which fields can still be checked or filled in, for new and edited records
    // alike. In the VCL an exception raised here stops the post and leaves the record in its edit
    // or insert state, with the user's entries kept.
    Q_INVOKABLE void QryNmVemdoBeforePost(TDataSet* DataSet);
    // The column's codes are the 'D' and 'C' of gItemsNaturaleza. A VCL validate event runs before
    // the new value reaches the record, so an exception here refuses the value and the old one
    // stays.
    Q_INVOKABLE void QryNmVemdoNAT_CUENValidate(TField* Sender);
    // Paired with the change handler of the same column: validation comes first and may refuse the
    // value, and the change handler runs only for a value that was accepted. The lower-case part
    // of the name counts in a lookup by name.
    Q_INVOKABLE void QryNmVemdoman_ccosValidate(TField* Sender);
    // The column's codes are the 'S' and 'N' of gItemsSiNo. Checks that can refuse a value belong
    // here, since by the time of the change event it is already in the record.
    Q_INVOKABLE void QryNmVemdoman_tercValidate(TField* Sender);
    // A VCL change event runs after the value is stored, which makes it the place for effects on
    // other columns. Assigning another field from here raises that field's own validate and change
    // events, so two handlers that set each other's field could call one another without end.
    Q_INVOKABLE void QryNmVemdoMAN_CCOSChange(TField* Sender);
    // An account without third parties falls outside the rule of ObservacionesAcumuladas, so this
    // column has a say in whether OBS_ACUM may be edited.
    Q_INVOKABLE void QryNmVemdoman_tercChange(TField* Sender);
    // The type decides how other columns are read: 'N' makes NIT_TERC an entity kind, and 'M'
    // gives TIP_EMBA its meaning. It also feeds the observation rule: an account that goes from
    // 'E' to 'M' no longer meets it, and a forced ObservacionesAcumuladas then turns OBS_ACUM to
    // "N".
    Q_INVOKABLE void QryNmVemdotip_tercChange(TField* Sender);

    // Controls of the main form that follow the current account.
    Q_INVOKABLE void QryNmVemdoAfterScroll(TDataSet* DataSet);
    // Cancelling an edit brings back the old values without moving to another record, so in the
    // VCL no scroll event follows it. Controls locked or opened during the abandoned edit need
    // this handler to match the restored values.
    Q_INVOKABLE void QryNmVemdoAfterCancel(TDataSet* DataSet);
    // In the VCL this follows the new-record event, so the defaults set by QryNmVemdoNewRecord are
    // already in the record when the controls are adjusted to it.
    Q_INVOKABLE void QryNmVemdoAfterInsert(TDataSet* DataSet);

    // The display names of the current record.
    Q_INVOKABLE void QryNmVemdoCalcFields(TDataSet* DataSet);

    // Writes the integration marker file when the company has a web-service
    // row of the module family and the file does not exist yet.
    Q_INVOKABLE void InicializarWS();

    // The observation check box, its label and its grid column are editable
    // only for accounts with third parties of the employee type and a cost
    // centre; forcing, OBS_ACUM of any other account becomes "N".
    void ObservacionesAcumuladas(bool forzar);

    // The account query's text as the description gave it, trimmed: the
    // company change gives it back to QryNmVemdo.
    QString SqlOrig() const { return gStSqlOrig; }

    // Import of accounts from the accounting system's account master
    // (CopiaCuentas.cpp). No command of the module runs it: a caller
    // outside the module invokes TrasladarCuentasOrvex by name.
    Q_INVOKABLE void TrasladarCuentasOrvex();
    // Takes nothing and returns nothing, so whatever it finds can reach the other import steps
    // only through shared state or an exception. The spelling of the name is part of its
    // interface, because it can be invoked by name.
    Q_INVOKABLE void VerificaExitenciaTabla();
    // Like the other steps without parameters, it relies on the module's datasets being assigned,
    // and on any state that an earlier step has left behind.
    Q_INVOKABLE void SeleccionDeCuentas();
    // Has no result to report, so a caller can't learn from the call itself how many accounts were
    // copied.
    Q_INVOKABLE void CopiarCuentas();
    // The code is passed as text, the type of QryIcCuentCUE_CODI. A caller that goes through
    // QMetaObject::invokeMethod must supply a return argument, or the answer is lost.
    Q_INVOKABLE bool ExisteCuenta(const QString& pStCUE_CODI);

    // The dataset of the account records, whose current row the handlers above work on. Its query
    // text is changed with the company and goes back to the text held in gStSqlOrig, so an edit to
    // the text made at run time does not last beyond that.
    SClientDataSet* QryNmVemdo = nullptr;
    TStringField* QryNmVemdoACT_USUA = nullptr;
    TDateTimeField* QryNmVemdoACT_HORA = nullptr;
    TStringField* QryNmVemdoACT_ESTA = nullptr;
    TSmallintField* QryNmVemdoCOD_EMPR = nullptr;
    TSmallintField* QryNmVemdoCOD_CONT = nullptr;
    TStringField* QryNmVemdoCOD_CUEN = nullptr;
    TStringField* QryNmVemdoNOM_CUEN = nullptr;
    TStringField* QryNmVemdoNAT_CUEN = nullptr;
    // Holds 'S' or 'N' from gItemsSiNo.
    TStringField* QryNmVemdoMAN_CCOS = nullptr;
    TStringField* QryNmVemdoMAN_TERC = nullptr;
    // Holds one of the seven codes of gArTipoTercero. Read it before NIT_TERC, whose meaning
    // depends on it.
    TStringField* QryNmVemdoTIP_TERC = nullptr;
    // With TIP_TERC 'N' this is a kind from 1 to 23, not an identification number: 5 leads to
    // gEntidades[4], "BAN". The field is a floating-point one, so the value has to be made an
    // integer before it can serve as an index.
    TFloatField* QryNmVemdoNIT_TERC = nullptr;
    TStringField* QryNmVemdoCOD_CLAV = nullptr;
    TStringField* QryNmVemdoSUB_CUE1 = nullptr;
    TStringField* QryNmVemdoSUB_CUE2 = nullptr;
    TStringField* QryNmVemdoSUB_CUE3 = nullptr;
    TStringField* QryNmVemdoSUB_CUE4 = nullptr;
    TStringField* QryNmVemdoSUB_CUE5 = nullptr;
    TStringField* QryNmVemdoMAN_BASE = nullptr;
    // Concerns accounts of type 'M': 'B' for a beneficiary, 'J' for a court.
    TStringField* QryNmVemdoTIP_EMBA = nullptr;
    // Stored as one character, so a picked "Sí" becomes 'S'. Outside the rule of
    // ObservacionesAcumuladas the control is locked, and a forced call overwrites a stored 'S'
    // with "N".
    TStringField* QryNmVemdoOBS_ACUM = nullptr;
    TSmallintField* QryNmVemdoCOD_CCOS = nullptr;
    TStringField* QryNmVemdoTIP_NOMI = nullptr;
    TStringField* QryNmVemdoMAN_ARBO = nullptr;
    TStringField* QryNmVemdoTIP_CUEN = nullptr;
    // The DtfNmb fields carry names for display beside the codes of the record, and are the
    // business of QryNmVemdoCalcFields. In the VCL a calculated field may be assigned only while
    // that event runs, and its value is not written to the table.
    TWideStringField* DtfNmbEmpresa = nullptr;
    TWideStringField* DtfNmbConta = nullptr;
    TWideStringField* DtfNmbCcos = nullptr;
    // Uses the same three modes, 'N', 'G' and 'E', as MAN_UNES. Both read gItemsManejoCentro, so a
    // change to that table alters the two columns at once.
    TStringField* QryNmVemdoMAN_CEOP = nullptr;
    TSmallintField* QryNmVemdoCOD_CEOP = nullptr;
    TWideStringField* DtfNmbCeop = nullptr;
    TStringField* QryNmVemdoMAN_UNES = nullptr;
    TSmallintField* QryNmVemdoCOD_UNES = nullptr;
    TWideStringField* DtfNmbUnes = nullptr;
    TIntegerField* QryNmVemdoCAS_CONT = nullptr;

    SClientDataSet* QryIcCuent = nullptr;
    TSmallintField* QryIcCuentCOD_EMPR = nullptr;
    TIntegerField* QryIcCuentCUE_CONT = nullptr;
    TStringField* QryIcCuentCUE_NOMB = nullptr;
    // The account code is text, so leading zeros survive; the integer CUE_CONT is a separate
    // column and can't take its place.
    TStringField* QryIcCuentCUE_CODI = nullptr;
    TStringField* QryIcCuentCUE_NATU = nullptr;
    TStringField* QryIcCuentCUE_MTER = nullptr;
    TStringField* QryIcCuentCUE_MCCO = nullptr;
    TStringField* QryIcCuentCUE_MPRO = nullptr;
    TStringField* QryIcCuentCUE_MARE = nullptr;

    // Has no typed field members, so its columns have to be fetched from the dataset at run time,
    // and a misspelt column name shows up only then.
    SClientDataSet* QryCnCuentas = nullptr;

    // Pairs the accounting code COD_CONT, of the same field type as in the account record, with
    // its name NOM_CONT.
    SClientDataSet* QryNmPilgo = nullptr;
    TSmallintField* QryNmPilgoCOD_EMPR = nullptr;
    TSmallintField* QryNmPilgoCOD_CONT = nullptr;
    TStringField* QryNmPilgoNOM_CONT = nullptr;

    SClientDataSet* QryManejoClave = nullptr;
    TStringField* QryManejoClaveMAN_CLAV = nullptr;

    // The company's payroll parameters, which decide among other things which optional grid
    // columns are shown.
    SClientDataSet* QryNmParic = nullptr;
    TStringField* QryNmParicFLU_PRSE = nullptr;
    TStringField* QryNmParicMAN_TINO = nullptr;
    // The company's parameter, not the account's own QryNmVemdoMAN_ARBO: the two share a column
    // name but live in different datasets.
    TStringField* QryNmParicMAN_ARBO = nullptr;
    TStringField* QryNmParicLIQ_DETA = nullptr;
    TSmallintField* QryNmParicCOD_EMPR = nullptr;
    TStringField* QryNmParicMAN_UNID = nullptr;
    TStringField* QryNmParicTIP_UNID = nullptr;
    TStringField* QryNmParicREL_CCOS = nullptr;
    TIntegerField* QryNmParicNUM_CONS = nullptr;
    TSmallintField* QryNmParicCOD_ARBO = nullptr;
    TStringField* QryNmParicIDE_ARBO = nullptr;
    TSmallintField* QryNmParicNUM_NIVE = nullptr;
    TStringField* QryNmParicACT_USUA = nullptr;
    TDateTimeField* QryNmParicACT_HORA = nullptr;
    TStringField* QryNmParicACT_ESTA = nullptr;
    TStringField* QryNmParicMAN_CENT = nullptr;
    TStringField* QryNmParicPAI_SESO = nullptr;
    TStringField* QryNmParicTIP_NIVE = nullptr;
    TStringField* QryNmParicAJU_SESO = nullptr;
    TStringField* QryNmParicREL_TERC = nullptr;
    TStringField* QryNmParicCON_INMO = nullptr;
    TStringField* QryNmParicTIP_INMO = nullptr;
    TStringField* QryNmParicCUE_INMO = nullptr;
    TStringField* QryNmParicCTP_INMO = nullptr;
    TStringField* QryNmParicCON_DEIN = nullptr;
    TStringField* QryNmParicTIP_DEIN = nullptr;
    TStringField* QryNmParicCUE_DEIN = nullptr;
    TStringField* QryNmParicCTP_DEIN = nullptr;
    TStringField* QryNmParicNOM_MCEN = nullptr;
    TStringField* QryNmParicSEP_CCFS = nullptr;
    TStringField* QryNmParicDIS_CCOS = nullptr;
    TStringField* QryNmParicAJU_DIST = nullptr;
    TStringField* QryNmParicAPR_CENT = nullptr;
    TStringField* QryNmParicCXP_CESA = nullptr;
    TStringField* QryNmParicMOD_CONU = nullptr;
    TStringField* QryNmParicLIQ_JUSS = nullptr;
    TStringField* QryNmParicUTI_DIST = nullptr;
    TStringField* QryNmParicTOM_DIPE = nullptr;
    TStringField* QryNmParicCXP_SUCU = nullptr;
    TStringField* QryNmParicLIQ_PAGS = nullptr;
    TStringField* QryNmParicOTR_CONT = nullptr;
    TStringField* QryNmParicLIQ_AUTO = nullptr;
    TStringField* QryNmParicINS_PRES = nullptr;
    TStringField* QryNmParicTER_RELA = nullptr;
    TStringField* QryNmParicACT_DIST = nullptr;
    TStringField* QryNmParicUSA_PERI = nullptr;
    TStringField* QryNmParicGEN_USOP = nullptr;
    TStringField* QryNmParicDIS_NOVE = nullptr;
    TStringField* QryNmParicEXC_SUSE = nullptr;
    TStringField* QryNmParicMAN_MVRE = nullptr;
    TStringField* QryNmParicACT_AUTO = nullptr;
    TStringField* QryNmParicACT_PARA = nullptr;
    TStringField* QryNmParicVDS_PRNO = nullptr;
    TStringField* QryNmParicACT_ACUM = nullptr;
    TStringField* QryNmParicVAL_ANVI = nullptr;
    TStringField* QryNmParicCON_RECE = nullptr;
    TStringField* QryNmParicSEP_FOND = nullptr;
    TStringField* QryNmParicDLE_CENT = nullptr;
    TStringField* QryNmParicACT_ACUG = nullptr;
    TStringField* QryNmParicACT_PARG = nullptr;
    TStringField* QryNmParicACT_AUTG = nullptr;

    // Pairs the cost centre's code with its name; the code has the same field type as
    // QryNmVemdoCOD_CCOS.
    SClientDataSet* QryGnCcost = nullptr;
    TSmallintField* QryGnCcostCOD_CCOS = nullptr;
    TWideStringField* QryGnCcostNOM_CCOS = nullptr;

    // A shared scratch query whose text TextoTemporal replaces. It has no typed fields because its
    // columns change with the text. Read what you need before calling anything that may load
    // another text, since closing the query discards the rows.
    SClientDataSet* QryTemporal = nullptr;

    SClientDataSet* QryGnEmpre = nullptr;
    // Some members of this dataset carry the column name in lower case and others in upper case.
    // The spelling must stay the same in pointer and property.
    TSmallintField* QryGnEmprecod_empr = nullptr;
    TStringField* QryGnEmprenom_empr = nullptr;
    TStringField* QryGnEmpreemp_defa = nullptr;
    TStringField* QryGnEmpredir_empr = nullptr;
    TStringField* QryGnEmpretel_empr = nullptr;
    TFloatField* QryGnEmprenit_empr = nullptr;
    TStringField* QryGnEmprenom_base = nullptr;
    TStringField* QryGnEmpreini_empr = nullptr;
    TBlobField* QryGnEmprebmp_repo = nullptr;
    TStringField* QryGnEmpreact_usua = nullptr;
    TDateTimeField* QryGnEmpreact_hora = nullptr;
    TStringField* QryGnEmpreact_esta = nullptr;
    TWideStringField* QryGnEmprerif_empr = nullptr;
    TWideStringField* QryGnEmprenum_segu = nullptr;
    TWideStringField* QryGnEmprenum_ince = nullptr;
    TSmallintField* QryGnEmprepai_empr = nullptr;
    TStringField* QryGnEmpreTIP_ENTI = nullptr;
    TSmallintField* QryGnEmpreCOD_MONE = nullptr;
    TStringField* QryGnEmpreGRU_EMPR = nullptr;
    TStringField* QryGnEmpreIND_ESTA = nullptr;
    TStringField* QryGnEmpreMAN_VIST = nullptr;
    TSmallintField* QryGnEmpreCOD_EMSE = nullptr;
    TStringField* QryGnEmpreCHK_CODI = nullptr;
    TSmallintField* QryGnEmpreCOD_DIFL = nullptr;
    TIntegerField* QryGnEmpreCAS_CONT = nullptr;
    TWideStringField* QryGnEmpreNRO_CUEN = nullptr;
    TWideStringField* QryGnEmpreNOM_ENTB = nullptr;
    // A column of the company's row. It shares its name with QryNmVemdoTIP_CUEN, but the tables
    // gItemsTipoCuenta and gPickTipoCuenta belong to the account's column.
    TStringField* QryGnEmpreTIP_CUEN = nullptr;

    // A second, narrower view of company data with a cursor of its own, so opening or moving it
    // leaves the current row of QryGnEmpre where it is.
    SClientDataSet* QryGnEmpre2 = nullptr;
    TSmallintField* QryGnEmpre2COD_EMPR = nullptr;
    TStringField* QryGnEmpre2INI_EMPR = nullptr;
    TStringField* QryGnEmpre2NOM_EMPR = nullptr;
    TBlobField* QryGnEmpre2BMP_REPO = nullptr;
    TFloatField* QryGnEmpre2NIT_EMPR = nullptr;
    TSmallintField* QryGnEmpre2PAI_EMPR = nullptr;

    // The accounts report, its datasets, exports and designer.
    TfrxDBDataset* frxDBGnEmpre = nullptr;
    TfrxDBDataset* frxDBNmVemdo = nullptr;
    TfrxDBDataset* frxDBNmParic = nullptr;
    // While it prints, the report asks FrxRptNmVemdoGetValue for variables it can't resolve
    // itself, and the handler answers through its Value reference. Renaming a variable in the
    // report's layout therefore means changing the handler too.
    TfrxReport* FrxRptNmVemdo = nullptr;
    // In FastReport an export component only has to exist to be offered in the preview, so these
    // pointers can look idle and still matter.
    TfrxRTFExport* frxRTFExport1 = nullptr;
    TfrxPDFExport* frxPDFExport1 = nullptr;
    TfrxBMPExport* frxBMPExport1 = nullptr;
    // In the same way, the presence of this component is what makes FastReport's layout designer
    // available at run time.
    TfrxDesigner* frxDesigner1 = nullptr;

    // Links a dataset to data-aware controls, which follow its current row through this object and
    // not through the dataset itself.
    TDataSource* DtsIcCuent = nullptr;

    // The marker file's path as the last InicializarWS built it.
    QString RutaIni() const { return gStIni; }

private:
    // True when the current company has a GN_WEBSE row of this service type;
    // the settings of its first row come back trimmed. Any error: false.
    bool ExisteServicioWeb(const QString& tipoServicio, QString& urlServicio, QString& servicio, QString& puerto,
                           QString& servidorBd, QString& nombreBd, QString& usuarioBd, QString& claveBd,
                           QString& motorBd);
    // Takes the service type alone, for callers that don't need the settings. The longer overload
    // has eight output strings of one type, so two swapped arguments would still compile; keep
    // their order as declared. Its false can mean no row or a failed query, and the caller can't
    // tell which.
    bool ExisteServicioWeb(const QString& tipoServicio);
    // The display names that need a lookup of their own.
    QString NombreContabilizacion();
    // Has no parameters, so the record it names has to be the current one when it is called.
    QString NombreCentroOperativo();
    // Depends on the current record in the same way. While display names are being worked out, a
    // lookup must not move QryNmVemdo, or the name would belong to another account.
    QString NombreUnidadNegocio();
    // Replaces QryTemporal's text by these lines, closed first.
    void TextoTemporal(std::initializer_list<const char*> lineas);

    // Must be filled before the first company change. Taken later, it would already contain the
    // altered text, and each further change would build on the one before. SqlOrig hands out a
    // copy, so callers can't modify it.
    QString gStSqlOrig;
    // Empty until InicializarWS has built the path, and so is the result of RutaIni. A path here
    // does not prove that the file exists, because the file is written only under that method's
    // conditions.
    QString gStIni;
};

// Only a declaration; one source file has to define the pointer. Being a single global, it can
// refer to one module at a time, and code that uses it must run while that module exists.
extern TDtmNmVemdo* DtmNmVemdo;
