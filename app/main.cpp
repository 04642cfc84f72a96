#include "app/application.h"
#include "app/endsignals.h"
#include "app/mainwindow.h"
#include "document/sociometrictest.h"
#include "export/commandlineexport.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "model/filereader.h"
#include "model/socioerror.h"
#include "picture/fonts.h"
#include "picture/palette.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace
{
void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// What keeps the window from starting, told on the command line before the
// toolkit is asked for a display, which it would abort the process without;
// empty when the window can start.
QString WindowRefusal(const QString& file)
{
    const InterfaceLanguage language(InterfaceLanguage::Store::LoadOnly);
    if (!file.isEmpty())
    {
        try
        {
            QFile test;
            FileReader::Open(test, file);
        }
        catch (const SocioError& e)
        {
            return e.Message();
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return language.GetText(35280);
    return {};
}
} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before any application object exists: help,
    // version, a wrong command line and an export never need a display. An
    // export runs headless, on core code only; the toolkit's libraries are
    // mapped but never used: measured, that costs nothing, while handing the
    // export to kaleidocircle-export would start a second process.
    const CommandLineExport::Command command =
        CommandLineExport::ParseCommand(CommandLineExport::Arguments(argc, argv), CommandLineExport::Program::Window);
    if (command.action != CommandLineExport::Action::Window)
        return CommandLineExport::Execute(command, CommandLineExport::Program::Window, argc, argv);
    if (const QString refusal = WindowRefusal(command.file); !refusal.isEmpty())
    {
        PrintError(refusal);
        return CommandLineExport::kFailed;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaleidocircle"));
    Fonts::Install();
    Messages::ReportRegistryInBoxes();

    // Reads the stored language now and stores it again when the run ends.
    InterfaceLanguage language;
    Palette::Load();
    SociometricTest test;

    Application windows(test, language);
    windows.mainWindow().SetArguments(command.file.isEmpty() ? QStringList() : QStringList{command.file});
    // A signal that ends the run keeps the unsaved work for the next one and
    // releases the test's lock; the exit status is the shell's for a signal.
    const EndSignals ending(
        [&windows](int signal)
        {
            windows.mainWindow().KeepWorkForNextRun();
            QCoreApplication::exit(128 + signal);
        });
    windows.Show();
    return app.exec();
}
