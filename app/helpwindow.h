#pragma once

#include <QWidget>

#include <functional>

class InterfaceLanguage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The user guide inside the program, in the interface language: the table of
// contents beside the text, a search field, and the PDF guide for printing or
// reading elsewhere. It needs no viewer and no file on the machine, so help
// always opens.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(InterfaceLanguage& language, QWidget* parent = nullptr);

    // The texts and the guide in the language now chosen.
    void ViewDescription();

    // Handlers, public so that tests can drive them as the user would.
    void FindButtonClick();
    void PdfButtonClick();
    void ContentsTreeClick(QTreeWidgetItem* item);

    // Hands the PDF guide to the system; by default QDesktopServices::openUrl,
    // replaceable so tests need no PDF viewer.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    QTreeWidget* contentsTree = nullptr;
    QTextBrowser* guideBrowser = nullptr;
    QLabel* findLabel = nullptr;
    QLineEdit* findEdit = nullptr;
    QPushButton* findButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QLabel* statusLabel = nullptr;

private:
    void FillContents();

    InterfaceLanguage& language_;
    UrlOpener urlOpener_;
    // The language the guide was last loaded in; -1 before any.
    int shownLanguage_ = -1;
};
