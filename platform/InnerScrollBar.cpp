#include "InnerScrollBar.h"

#include "platform/NestedLoops.h"
#include "platform/ScrollBarStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace platform {

InnerScrollBar::InnerScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setStyle(new ScrollBarStyle(this));
    // the bar fills the place it was laid out in, not Qt's narrower default
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

namespace {
QPointer<InnerScrollBar> g_acting;
// Qt's time between two steps of a held arrow or track
constexpr int RepeatMs = 50;
} // namespace

InnerScrollBar::Acting::Acting(InnerScrollBar *bar)
    : m_outer(g_acting)
{
    g_acting = bar;
}

InnerScrollBar::Acting::~Acting()
{
    g_acting = m_outer;
}

void InnerScrollBar::releaseActing()
{
    if (g_acting)
        g_acting->releaseHeld();
}

void InnerScrollBar::releaseHeld()
{
    // the real release may have gone to a box meanwhile; Qt's bar still counts itself pressed
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
}

QStyle::SubControl InnerScrollBar::partAt(QPoint point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, point, this);
}

void InnerScrollBar::mousePressEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    m_held = partAt(m_pointer);
    QScrollBar::mousePressEvent(event);
}

void InnerScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    m_pointer = event->position().toPoint();
    QScrollBar::mouseMoveEvent(event);
}

void InnerScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    m_held = QStyle::SC_None;
    QScrollBar::mouseReleaseEvent(event);
}

void InnerScrollBar::timerEvent(QTimerEvent *event)
{
    const SliderAction action = repeatAction();
    // Qt 6.4 runs a repeat that fell due during a tone before the input its xcb plugin held back
    // meanwhile, so a held arrow ran to the bar's end whenever it was let go (the held rows of
    // Programs/OneGesture.IsHandledAsTheToneEndsWithNoFurtherInput, ctest
    // integration.input_during_tone). Its next try comes as soon as Qt's next repeat would.
    if (action != SliderNoAction && NestedLoops::heldInputPending()) {
        setRepeatAction(action, RepeatMs, RepeatMs);
        return;
    }
    // Qt's track pages on past the pointer; held there, the track waits for it to move on
    if (action != SliderNoAction && partAt(m_pointer) != m_held)
        return;
    QScrollBar::timerEvent(event);
}

void InnerScrollBar::keyPressEvent(QKeyEvent *event)
{
    if (orientation() == Qt::Horizontal && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const bool towardsLeft = (event->key() == Qt::Key_Left) != isRightToLeft();
        triggerAction(towardsLeft ? SliderSingleStepSub : SliderSingleStepAdd);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

} // namespace platform
