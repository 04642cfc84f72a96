#pragma once

#include "kit/dialogwidget.h"

#include <QString>
#include <QStringList>

#include <functional>

class InterfaceLanguage;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QUrl;

// The information dialog: software version, release date, acknowledgements
// and the contact address, which opens the user's mail program.
class InformationDialog : public DialogWidget
{
    Q_OBJECT
public:
    // The dialog is centred on `main` whenever it is shown.
    InformationDialog(InterfaceLanguage& language, QWidget& main, QWidget* parent = nullptr);

    static QString Version() { return QStringLiteral("1.1.0"); }
    static QString ReleaseDate() { return QStringLiteral("18/03/2012"); }
    static QString Email() { return QStringLiteral("kaleidocircle@example.org"); }
    static QStringList Thanks();

    void ViewDescription();
    void FormShow();
    void EmailLinkClick();

    // Hands an address to the system; by default QDesktopServices::openUrl,
    // replaceable so tests need no mail program.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

    QGroupBox* versionGroup = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QGroupBox* thanksGroup = nullptr;
    QPlainTextEdit* thanksText = nullptr;
    QGroupBox* emailGroup = nullptr;
    QLabel* emailLabel = nullptr;
    QLabel* emailLink = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    UrlOpener urlOpener_;
};
