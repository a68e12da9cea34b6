#pragma once
// A notebook: pages stacked in one place, one shown at a time, chosen by
// index. Pages come from a description as TPage children (in order) or from
// code through Pages.

#include "Controls.h"

class QStackedWidget;
class TNotebook;

class TPage : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TPage(TComponent* owner);
    ~TPage() override;

    // A page's parent is its notebook, which stacks it.
    void SetParent(TWinControl* parent) override;
    // A page fills its notebook; only the shown page is visible.
    void SetBounds(int left, int top, int width, int height) override;
    TNotebook* Notebook() const;

protected:
    void ApplyVisibility() override;

private:
    friend class TNotebook;
};

class TNotebook : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QStringList Pages READ Pages WRITE SetPages)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
    Q_PROPERTY(QString ActivePage READ ActivePage WRITE SetActivePage)
    Q_PROPERTY(TNotifyEvent OnPageChanged MEMBER OnPageChanged)

public:
    explicit TNotebook(TComponent* owner);
    ~TNotebook() override;

    // The pages' captions, in order. Setting them renames the pages there
    // are, makes new ones (owned by the notebook) and frees those beyond.
    QStringList Pages() const;
    void SetPages(const QStringList& captions);
    int PageCount() const { return int(FPages.size()); }
    TPage* Page(int index) const;

    // An index beyond the pages there are is kept until such a page arrives
    // (descriptions set it before the pages); a negative one is ignored.
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int index);
    QString ActivePage() const;
    void SetActivePage(const QString& caption);

    void SetBounds(int left, int top, int width, int height) override;

    TNotifyEvent OnPageChanged;

private:
    friend class TPage;
    void AddPage(TPage* page);
    void RemovePage(TPage* page);
    void ShowPage();
    QStackedWidget* Stack() const;

    QList<QPointer<TPage>> FPages;
    int FPageIndex = -1;
    int FWantedIndex = -1;
};
