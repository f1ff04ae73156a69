#include "demos/diraz/DirazInfo.h"
#include "demos/diraz/Eingabe.h"
#include "common/ProgramStart.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StartProgram(diraz::programInfo());
    diraz::Eingabe window;
    window.show();
    EndProgram(app.exec());
}
