#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QStyle>

namespace platform {

// The Qt bar inside a ScrollBar: what the platform's own bars do that Qt's don't.
class InnerScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit InnerScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Ends a held arrow or track click as a release would, so that a box or a tone shown
    // meanwhile cannot leave it repeating on its own.
    void releaseHeld();

    // Marks the bar whose user-made change is being handled, for as long as it lives.
    class Acting {
    public:
        explicit Acting(InnerScrollBar *bar);
        ~Acting();
        Acting(const Acting &) = delete;
        Acting &operator=(const Acting &) = delete;

    private:
        QPointer<InnerScrollBar> m_outer;
    };
    // Before a message box: the acting bar lets go of the held arrow or track, so the box's
    // answer cannot be followed by further steps.
    static void releaseActing();

protected:
    // A held arrow or track repeats only while the button is really down: after a step that
    // held the program (a tone) the next waits until the input made meanwhile has been handled,
    // a release among it. A held track pages only until the thumb has reached the pointer.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

    // Left and Right move the thumb the way they point, as the arrow buttons do; Qt's scroll
    // bars turn them round.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStyle::SubControl partAt(QPoint point) const;

    QStyle::SubControl m_held = QStyle::SC_None;  // the arrow or the side of the track
    QPoint m_pointer;                              // where the button is held now
};

} // namespace platform
