#include "thresholds/limbra/LimbraInfo.h"
#include "thresholds/limbra/UCLimbra.h"
#include "common/ProgramStart.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StartProgram(limbra::programInfo());
    FormMain window(limbra::windowOptions(), new limbra::UCLimbra(limbra::panelOptions()));
    EndProgram(runMainWindow(window));
}
