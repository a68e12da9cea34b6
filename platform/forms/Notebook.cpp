/*
 * Keeps an ordered list of pages in a QStackedWidget and shows one of them. Pages join and leave
 * through their own SetParent and destructor, which call AddPage and RemovePage; these keep
 * FPages, the stack and FPageIndex in step and finish in ShowPage. Only SetPageIndex runs
 * OnPageChanged, so an index that moves because pages come or go raises no event.
 */
#include "Notebook.h"

#include "ClassRegistry.h"

#include <QStackedWidget>

Z_REGISTER_CLASS(TPage);
Z_REGISTER_CLASS(TNotebook);

// ---------------------------------------------------------------- TPage

TPage::TPage(TComponent* owner) : TWinControl(owner)
{
    // A page starts hidden; ShowPage sets the flag once the page is the current one.
    FVisible = false;
    SetWidget(new QWidget());
}

TPage::~TPage()
{
    // The page leaves while its widget can still be taken out of the stack.
    if (TNotebook* notebook = Notebook())
        notebook->RemovePage(this);
}

TNotebook* TPage::Notebook() const { return qobject_cast<TNotebook*>(FParent.data()); }

void TPage::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    // Notebook() reads FParent, so the old notebook must be told before the base call changes it,
    // and the new one after.
    if (TNotebook* old = Notebook())
        old->RemovePage(this);
    TWinControl::SetParent(parent);
    if (TNotebook* notebook = Notebook()) {
        notebook->AddPage(this);
        // The zeros don't matter: SetBounds puts the notebook's size in their place.
        SetBounds(0, 0, 0, 0);
    }
}

void TPage::SetBounds(int left, int top, int width, int height)
{
    if (TNotebook* notebook = Notebook())
        TWinControl::SetBounds(0, 0, notebook->Width(), notebook->Height());
    else
        TWinControl::SetBounds(left, top, width, height);
}

void TPage::ApplyVisibility()
{
    // The notebook's stack shows the current page and hides the others.
    if (!Notebook())
        TWinControl::ApplyVisibility();
}

// ---------------------------------------------------------------- TNotebook

TNotebook::TNotebook(TComponent* owner) : TWinControl(owner)
{
    FWidth = 150;
    FHeight = 150;
    SetWidget(new QStackedWidget());
}

TNotebook::~TNotebook()
{
    // Pages that outlive the notebook must not call RemovePage on it from their destructors.
    for (const QPointer<TPage>& page : FPages)
        if (page)
            page->FParent = nullptr;
}

QStackedWidget* TNotebook::Stack() const { return static_cast<QStackedWidget*>(FWidget.data()); }

QStringList TNotebook::Pages() const
{
    QStringList captions;
    for (const QPointer<TPage>& page : FPages)
        captions << page->Caption();
    return captions;
}

void TNotebook::SetPages(const QStringList& captions)
{
    // The page's destructor is what shortens FPages, so this loop needs Free to destroy the page
    // at once.
    while (FPages.size() > captions.size())
        FPages.last()->Free();
    for (int i = 0; i < captions.size(); ++i) {
        if (i < FPages.size()) {
            FPages.at(i)->SetCaption(captions.at(i));
            continue;
        }
        auto* page = new TPage(this);
        page->SetCaption(captions.at(i));
        page->SetParent(this);
    }
}

TPage* TNotebook::Page(int index) const { return index >= 0 && index < FPages.size() ? FPages.at(index).data() : nullptr; }

void TNotebook::AddPage(TPage* page)
{
    if (FPages.contains(page))
        return;
    FPages << page;
    if (FWidget && page->Widget())
        Stack()->addWidget(page->Widget());
    // With index 2 wanted, the first page becomes current for now; the third makes the size 3, 2
    // matches, and it takes over. An unset -1 never matches, as the list isn't empty here.
    if (FWantedIndex == FPages.size() - 1) {
        FPageIndex = FWantedIndex;
        FWantedIndex = -1;
    } else if (FPageIndex < 0) {
        FPageIndex = 0;
    }
    ShowPage();
}

void TNotebook::RemovePage(TPage* page)
{
    const int index = int(FPages.indexOf(page));
    if (index < 0)
        return;
    FPages.removeAt(index);
    if (FWidget && page->Widget())
        Stack()->removeWidget(page->Widget());
    // Removing the last of three pages while it is current moves the index from 2 to 1; removing
    // the only page gives -1.
    if (FPageIndex >= FPages.size())
        FPageIndex = int(FPages.size()) - 1;
    ShowPage();
}

void TNotebook::ShowPage()
{
    for (int i = 0; i < FPages.size(); ++i)
        FPages.at(i)->FVisible = i == FPageIndex;
    if (FWidget && FPageIndex >= 0 && FPageIndex < FPages.size() && FPages.at(FPageIndex)->Widget())
        Stack()->setCurrentWidget(FPages.at(FPageIndex)->Widget());
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0)
        return;
    if (index >= FPages.size()) {
        // The index is remembered without an event. A later valid index cancels it.
        FWantedIndex = index;
        return;
    }
    FWantedIndex = -1;
    if (index == FPageIndex)
        return;
    FPageIndex = index;
    ShowPage();
    OnPageChanged(this);
}

QString TNotebook::ActivePage() const
{
    TPage* page = Page(FPageIndex);
    return page ? page->Caption() : QString();
}

void TNotebook::SetActivePage(const QString& caption)
{
    // The first caption that matches wins; with no match the current page stays.
    for (int i = 0; i < FPages.size(); ++i)
        if (FPages.at(i)->Caption().compare(caption, Qt::CaseInsensitive) == 0) {
            SetPageIndex(i);
            return;
        }
}

void TNotebook::SetBounds(int left, int top, int width, int height)
{
    // The base call comes first because each page reads the notebook's Width and Height, not the
    // values passed below.
    TWinControl::SetBounds(left, top, width, height);
    for (const QPointer<TPage>& page : FPages)
        if (page)
            page->SetBounds(0, 0, width, height);
}
