#pragma once
// The navigator: a row of buttons that move through, edit, post, cancel,
// delete and refresh the records of its data source. Each button is enabled
// only where its action makes sense for the dataset's state and position.

#include "Controls.h"
#include "DataSet.h"
#include "DataSource.h"

#include <array>

class QToolButton;

enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
using TNavClickEvent = TEvent<TObject*, TNavigateBtn>;
Q_DECLARE_METATYPE(TNavClickEvent)

class TDBNavigator : public TWinControl {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QStringList VisibleButtons READ VisibleButtons WRITE SetVisibleButtons)
    Q_PROPERTY(QStringList Hints READ Hints WRITE SetHints)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(bool ConfirmDelete MEMBER FConfirmDelete)
    Q_PROPERTY(TNavClickEvent BeforeAction MEMBER BeforeAction)
    Q_PROPERTY(TNavClickEvent OnClick MEMBER OnClick)

public:
    static constexpr int ButtonCount = 10;

    explicit TDBNavigator(TComponent* owner);
    ~TDBNavigator() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // Buttons by their names (nbFirst ... nbRefresh).
    QStringList VisibleButtons() const;
    void SetVisibleButtons(const QStringList& names);
    // One hint per button, in button order; missing or empty entries give
    // the standard hint.
    QStringList Hints() const { return FHints; }
    void SetHints(const QStringList& hints);
    QString HintOf(TNavigateBtn button) const;
    bool Flat() const { return FFlat; }
    void SetFlat(bool flat);

    // Runs the button's action as a click does (BeforeAction, the action,
    // OnClick); a disabled or hidden button does nothing.
    virtual void BtnClick(TNavigateBtn button);
    bool ButtonEnabled(TNavigateBtn button) const;
    bool ButtonVisible(TNavigateBtn button) const { return FVisible[button]; }
    QToolButton* Button(TNavigateBtn button) const { return FButtons[button]; }

    void SetEnabled(bool enabled) override;

    TNavClickEvent BeforeAction;
    TNavClickEvent OnClick;

private:
    class NavLink;
    void UpdateButtons();
    void Layout();

    NavLink* FLink;
    std::array<QToolButton*, ButtonCount> FButtons{};
    std::array<bool, ButtonCount> FVisible{};
    QStringList FHints;
    bool FFlat = false;
    bool FConfirmDelete = true;
};
