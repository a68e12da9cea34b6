/*
 * Draws a picture inside a control and drives a progress bar. A change of the picture or of a
 * layout option goes through PictureChanged, which may resize the control and then asks for a
 * repaint; the paint event takes its target from DestRect, so the layout rules live in one place.
 * The progress bar keeps its own range and position and pushes them to the Qt widget.
 */
#include "Images.h"

#include "ClassRegistry.h"

#include <QPainter>
#include <QProgressBar>

Z_REGISTER_CLASS(TImage);
Z_REGISTER_CLASS(TProgressBar);

namespace {
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* image) : FImage(image) { setAttribute(Qt::WA_TransparentForMouseEvents, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The pointer is a QPointer, so a paint that comes after the TImage is gone finds null and
        // draws nothing.
        if (!FImage || FImage->Picture()->Empty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(FImage->DestRect(), FImage->Picture()->Image());
    }

private:
    QPointer<TImage> FImage;
};
} // namespace

// ---------------------------------------------------------------- TImage

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(new TPicture(this))
{
    FWidth = 105;
    FHeight = 105;
    auto* widget = new ImageWidget(this);
    widget->setFocusPolicy(Qt::NoFocus);
    SetWidget(widget);
    connect(FPicture, &TPicture::Changed, this, &TImage::PictureChanged);
}

// With AutoSize on, the control takes the picture's size before the repaint. An empty picture
// keeps the current bounds, so the control does not shrink to nothing.
void TImage::PictureChanged()
{
    if (FAutoSize && !FPicture->Empty())
        SetBounds(FLeft, FTop, FPicture->Width(), FPicture->Height());
    if (FWidget)
        FWidget->update();
}

void TImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    PictureChanged();
}

void TImage::SetProportional(bool proportional)
{
    FProportional = proportional;
    PictureChanged();
}

void TImage::SetCenter(bool center)
{
    FCenter = center;
    PictureChanged();
}

void TImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    PictureChanged();
}

QRect TImage::DestRect() const
{
    const int pw = FPicture->Width();
    const int ph = FPicture->Height();
    if (pw <= 0 || ph <= 0)
        return QRect();
    int w = pw;
    int h = ph;
    if (FProportional) {
        // A 210 x 100 picture in a 105 x 105 control is too wide: 105 * 100 < 105 * 210, so w =
        // 105 and h = 100 * 105 / 210 = 50. A picture that already fits grows only with Stretch.
        // The 64-bit products avoid int overflow.
        if (FStretch || pw > FWidth || ph > FHeight) {
            // The larger side ratio decides, so the whole picture fits.
            if (qint64(FWidth) * ph < qint64(FHeight) * pw) {
                w = FWidth;
                h = int(qint64(ph) * FWidth / pw);
            } else {
                h = FHeight;
                w = int(qint64(pw) * FHeight / ph);
            }
        }
    } else if (FStretch) {
        w = FWidth;
        h = FHeight;
    }
    int x = 0;
    int y = 0;
    if (FCenter) {
        // Negative when the picture is larger than the control, which crops both sides about
        // equally: (105 - 200) / 2 = -47.
        x = (FWidth - w) / 2;
        y = (FHeight - h) / 2;
    }
    return QRect(x, y, w, h);
}

// ---------------------------------------------------------------- TProgressBar

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner)
{
    FWidth = 150;
    FHeight = 16;
    auto* bar = new QProgressBar();
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    SetWidget(bar);
    ApplyRange();
}

QProgressBar* TProgressBar::Bar() const { return static_cast<QProgressBar*>(FWidget.data()); }

// The last limit set wins and drags the other along, because std::clamp needs FMin <= FMax. A
// minimum of 120 with a maximum of 100 makes both 120.
void TProgressBar::SetMin(int min)
{
    FMin = min;
    if (FMax < FMin)
        FMax = FMin;
    ApplyRange();
}

void TProgressBar::SetMax(int max)
{
    FMax = max;
    if (FMin > FMax)
        FMin = FMax;
    ApplyRange();
}

void TProgressBar::SetPosition(int position)
{
    FPosition = std::clamp(position, FMin, FMax);
    if (FWidget)
        Bar()->setValue(FMin == FMax ? 0 : FPosition);
}

void TProgressBar::ApplyRange()
{
    FPosition = std::clamp(FPosition, FMin, FMax);
    if (!FWidget)
        return;
    // An empty range would make the widget a busy indicator; it shows empty.
    if (FMin == FMax)
        Bar()->setRange(0, 1);
    else
        Bar()->setRange(FMin, FMax);
    // Set after the range, since QProgressBar ignores a value outside its current range. An empty
    // range uses 0 of 0..1.
    Bar()->setValue(FMin == FMax ? 0 : FPosition);
}
