#include "NestedLoops.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace platform::NestedLoops {

namespace {
int g_depth = 0;
// waits that held input back, and the last of them whose input has been handled since
unsigned long g_holding = 0;
unsigned long g_handled = 0;
std::vector<std::function<void()>> &pending()
{
    static std::vector<std::function<void()>> work;
    return work;
}
// An object of this copy of the code: unloaded with a control library that holds it, it takes
// the calls still posted to it along, whose code goes with the library
// (EveryLibrary/Module.ExportsFourEntryPointsAndRunsFromRegistrationToUnload crashed at its end).
QObject &poster()
{
    static QObject object;
    return object;
}
} // namespace

Scope::Scope()
{
    ++g_depth;
}

Scope::~Scope()
{
    if (--g_depth > 0)
        return;
    std::vector<std::function<void()>> due;
    due.swap(pending());
    for (auto &work : due)
        work();
}

void waitHoldingInput(const std::function<bool()> &finished, Timers timers)
{
    {
        const Scope waiting;
        QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents;
        if (timers == Timers::Hold)
            flags |= QEventLoop::X11ExcludeTimers;
        while (!finished())
            QCoreApplication::processEvents(flags);
    }
    // Qt 6.4's xcb plugin sets the input it read meanwhile aside where the event loop does not
    // count it as pending, so the loop would sleep until some new X event came, and a timer due
    // by now would still run before that input: a release made during a tone would leave a held
    // arrow repeating, tone after tone (Programs/OneGesture.IsHandledAsTheToneEndsWithNoFurtherInput,
    // its arrow and held rows, ctest integration.input_during_tone, show both). Posting wakes the
    // loop; each pass of it delivers posted calls first and then that input, glib or not, so a
    // call posted by a posted call comes after the input.
    const unsigned long wait = ++g_holding;
    QMetaObject::invokeMethod(
        &poster(),
        [wait] {
            QMetaObject::invokeMethod(
                &poster(), [wait] { g_handled = std::max(g_handled, wait); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool heldInputPending()
{
    return g_handled != g_holding;
}

void whenOutside(std::function<void()> work)
{
    if (g_depth == 0)
        work();
    else
        pending().push_back(std::move(work));
}

} // namespace platform::NestedLoops
