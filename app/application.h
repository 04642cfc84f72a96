#pragma once

#include <memory>

class InterfaceLanguage;
class SociometricTest;
class MainWindow;

// The application's window set. All windows are created hidden, the main
// window first, and live until the end of the run; dialogs are shown and
// hidden again, never re-created.
class Application
{
public:
    Application(SociometricTest& test, InterfaceLanguage& language);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    MainWindow& mainWindow() { return *formMain_; }
    // Shows the main window, which embeds the pages and opens the file
    // named on the command line.
    void Show();

private:
    std::unique_ptr<MainWindow> formMain_;
};
