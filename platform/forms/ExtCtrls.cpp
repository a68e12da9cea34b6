/*
 * Wraps a QFrame, a QGroupBox and a QScrollArea as controls that hold other controls. Each class
 * overrides ClientRect to say where its children may stand. In the panel and the scroll box, a
 * setter stores its value, pushes it to the Qt widget and ends in AlignControls, so children are
 * laid out against the new area. The scroll box adds a loop of its own: bounds, border or child
 * changes lead to UpdateRange, which measures the children with ContentSize and resizes the inner
 * widget that the scroll bars move.
 */
#include "ExtCtrls.h"

#include "ClassRegistry.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>
#include <limits>

Z_REGISTER_CLASS(TPanel);
Z_REGISTER_CLASS(TGroupBox);
Z_REGISTER_CLASS(TScrollBox);

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    FWidth = 185;
    FHeight = 41;
    auto* frame = new QFrame();
    SetWidget(frame);
    // The caption lies under the panel's controls, across the whole client area.
    FCaptionLabel = new QLabel(frame);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered instead of shown literally.
    FCaptionLabel->setTextFormat(Qt::PlainText);
    // The label covers the client area, so clicks on it must reach the frame beneath.
    FCaptionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCaptionLabel->lower();
    FParentColor = false;
    FColor = clBtnFace;
    ApplyColor();
    ApplyFrame();
    SetAlignment(taCenter);
}

QFrame* TPanel::Frame() const { return static_cast<QFrame*>(FWidget.data()); }

void TPanel::ApplyCaption()
{
    FCaptionLabel->setText(StripHotkey(FCaption));
    FCaptionLabel->setVisible(!FCaption.isEmpty());
}

void TPanel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    const Qt::Alignment h = alignment == taLeftJustify ? Qt::AlignLeft : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
    FCaptionLabel->setAlignment(h | Qt::AlignVCenter);
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    FBevelOuter = bevel;
    ApplyFrame();
}

void TPanel::SetBevelInner(TBevelCut bevel)
{
    FBevelInner = bevel;
    ApplyFrame();
}

void TPanel::SetBevelWidth(int width)
{
    // A bevel is at least 1 wide; leaving it out is done with bvNone, not with a width of 0.
    FBevelWidth = std::max(1, width);
    ApplyFrame();
}

void TPanel::SetBorderWidth(int width)
{
    FBorderWidth = std::max(0, width);
    ApplyFrame();
}

void TPanel::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    ApplyFrame();
}

QRect TPanel::ClientRect() const
{
    // Border width, single border and each bevel in use add up to one inset for all four sides.
    // With the defaults it is 1, so 185 x 41 leaves 183 x 39 at (1, 1). With BorderWidth 4 and
    // both bevels 2 wide it is 8, leaving 169 x 25.
    int inset = FBorderWidth + (FBorderStyle == bsSingle ? 1 : 0);
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    return QRect(0, 0, FWidth, FHeight).adjusted(inset, inset, -inset, -inset);
}

void TPanel::ApplyFrame()
{
    // The outer bevel gives the frame's look; an inner one only its width.
    QFrame* frame = Frame();
    // Three cases: nothing to draw, a plain 1-pixel box for a single border alone, or the outer
    // bevel. Once there is an outer bevel, the single border no longer shows in the frame style
    // but still counts in ClientRect. bvSpace draws nothing yet keeps its room.
    if (FBevelOuter == bvNone && FBorderStyle == bsNone) {
        frame->setFrameStyle(QFrame::NoFrame);
    } else if (FBevelOuter == bvNone) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    } else {
        const int shadow = FBevelOuter == bvLowered ? QFrame::Sunken : FBevelOuter == bvRaised ? QFrame::Raised : QFrame::Plain;
        frame->setFrameStyle((FBevelOuter == bvSpace ? QFrame::NoFrame : QFrame::Panel) | shadow);
        frame->setLineWidth(FBevelWidth);
    }
    // The inset may have changed, so both the caption and the aligned controls have to be placed
    // again.
    FCaptionLabel->setGeometry(ClientRect());
    AlignControls();
}

void TPanel::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    // ClientRect works from FWidth and FHeight, so the label is sized after the base class has
    // handled the new bounds.
    FCaptionLabel->setGeometry(ClientRect());
}

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner)
{
    FWidth = 185;
    FHeight = 105;
    auto* box = new QGroupBox();
    box->setFocusPolicy(Qt::NoFocus);
    SetWidget(box);
}

QGroupBox* TGroupBox::Box() const { return static_cast<QGroupBox*>(FWidget.data()); }

void TGroupBox::ApplyCaption()
{
    if (FWidget)
        Box()->setTitle(FCaption);
}

QRect TGroupBox::ClientRect() const
{
    // The title takes one line of the current font plus 2 pixels, so the top edge follows the
    // font; 15 stands in when there is no widget.
    const int top = FWidget ? FWidget->fontMetrics().height() + 2 : 15;
    return QRect(0, 0, FWidth, FHeight).adjusted(2, top, -2, -2);
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner)
{
    FWidth = 185;
    FHeight = 41;
    auto* area = new QScrollArea();
    area->setFocusPolicy(Qt::NoFocus);
    // The inner widget's size belongs to UpdateRange; a resizable one would be sized by the scroll
    // area itself.
    area->setWidgetResizable(false);
    FClient = new QWidget();
    area->setWidget(FClient);
    SetWidget(area);
    // Comes last because it needs both the area and FClient: it sets the frame and then runs the
    // first UpdateRange.
    SetBorderStyle(bsSingle);
}

QScrollArea* TScrollBox::Area() const { return static_cast<QScrollArea*>(FWidget.data()); }

QWidget* TScrollBox::ClientWidget() const { return FClient; }

QRect TScrollBox::ClientRect() const
{
    if (FClient)
        return FClient->rect();
    return QRect(0, 0, FWidth, FHeight);
}

namespace {
// The extent of the controls a control holds, with the margin of the
// nearest one on the far sides too.
QSize Extent(const TWinControl* control)
{
    // Controls at Left 10, Width 100 and Left 20, Width 200 give right 220 and left 10, so a width
    // of 230. A negative Left counts as a margin of 0.
    int right = 0, bottom = 0;
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    for (int i = 0; i < control->ControlCount(); ++i) {
        const TControl* c = control->Controls(i);
        right = std::max(right, c->Left() + c->Width());
        bottom = std::max(bottom, c->Top() + c->Height());
        left = std::min(left, std::max(0, c->Left()));
        top = std::min(top, std::max(0, c->Top()));
    }
    // With no controls, left and top still hold the largest int and must not reach the sum.
    if (control->ControlCount() == 0)
        return QSize(0, 0);
    return QSize(right + left, bottom + top);
}

int ScrollBarExtent(const QWidget* widget)
{
    return widget ? widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget) : 16;
}
} // namespace

QSize TScrollBox::ContentSize() const
{
    QSize need(0, 0);
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* c = Controls(i);
        // Only the box's direct children are skipped when hidden; Extent still counts hidden
        // controls inside an aligned one.
        if (!c->Visible())
            continue;
        if (c->Align() == alNone) {
            // Sizes are merged by maximum, not added up. An aligned child that is not a
            // TWinControl holds no controls and asks for no room.
            need = need.expandedTo(QSize(c->Left() + c->Width(), c->Top() + c->Height()));
        } else if (const auto* win = qobject_cast<const TWinControl*>(c)) {
            need = need.expandedTo(Extent(win));
        }
    }
    return need;
}

int TScrollBox::HeightFor(int width) const
{
    const int frame = FWidget ? Area()->frameWidth() : 0;
    const QSize need = ContentSize();
    // At width 200 with a frame of 1, 198 pixels show: a need of 198 gets no bar, 199 adds the
    // bar's height.
    const int bar = need.width() > width - 2 * frame ? ScrollBarExtent(FWidget) : 0;
    return need.height() + 2 * frame + bar;
}

void TScrollBox::SetBorderStyle(TBorderStyle style)
{
    FBorderStyle = style;
    if (FWidget)
        Area()->setFrameStyle(style == bsSingle ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    // A new style can change the frame's width, and with it the room that shows.
    UpdateRange();
}

void TScrollBox::ChildChanged() { UpdateRange(); }

void TScrollBox::Loaded()
{
    TWinControl::Loaded();
    UpdateRange();
}

void TScrollBox::SetBounds(int left, int top, int width, int height)
{
    TWinControl::SetBounds(left, top, width, height);
    UpdateRange();
}

void TScrollBox::UpdateRange()
{
    if (!FClient)
        return;
    const int frame = FWidget ? Area()->frameWidth() : 0;
    const int visibleWidth = std::max(0, FWidth - 2 * frame);
    const int visibleHeight = std::max(0, FHeight - 2 * frame);
    const QSize need = ContentSize();
    // A scroll bar that shows takes room from the other direction.
    const int bar = ScrollBarExtent(FWidget);
    // One bar can force the other, so the vertical one is tested twice. Take 100 x 100 visible, a
    // 16-pixel bar and a need of 110 x 90: the height fits at first, the width does not, and the
    // horizontal bar leaves 84 for 90, so both bars show and the client becomes 110 x 90.
    bool vertical = need.height() > visibleHeight;
    const bool horizontal = need.width() > visibleWidth - (vertical ? bar : 0);
    vertical = vertical || need.height() > visibleHeight - (horizontal ? bar : 0);
    FClient->resize(std::max(need.width(), visibleWidth - (vertical ? bar : 0)),
                    std::max(need.height(), visibleHeight - (horizontal ? bar : 0)));
    // Must follow the resize, since ClientRect returns the inner widget's rectangle.
    AlignControls();
}
