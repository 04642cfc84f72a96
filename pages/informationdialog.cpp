#include "pages/informationdialog.h"
#include "kit/messages.h"

#include "language/interfacelanguage.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
constexpr int kWidth = 349;
constexpr int kHeight = 400;
constexpr int kButtonPanelHeight = 61;
} // namespace

QStringList InformationDialog::Thanks()
{
    return {QStringLiteral("Marta Ferraris"), QStringLiteral("Daniel Okafor"), QStringLiteral("Elena Rossetti")};
}

InformationDialog::InformationDialog(InterfaceLanguage& language, QWidget& main, QWidget* parent)
    : DialogWidget(language, "FormInfo", parent, &main),
      urlOpener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setModal(true);
    setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Three boxes 313 pixels wide, 16 pixels from the left, stacked from 16
    // pixels down with gaps of 15 and 14 pixels.
    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(16, 16, 20, 19);
    clientLayout->setSpacing(0);

    versionGroup = new QGroupBox(client);
    versionGroup->setObjectName(QStringLiteral("GroupBox1"));
    versionGroup->setFixedHeight(49);
    auto* versionLayout = new QHBoxLayout(versionGroup);
    versionLayout->setSpacing(8);
    versionLabel = new QLabel(versionGroup);
    versionLabel->setObjectName(QStringLiteral("VersSt"));
    dateLabel = new QLabel(versionGroup);
    dateLabel->setObjectName(QStringLiteral("DateSt"));
    for (QLabel* label : {versionLabel, dateLabel})
    {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedHeight(17);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Each text keeps its full width: the substitute font is wider than the
    // one the 137 and 133 pixel fields were measured for.
    versionLayout->addWidget(versionLabel, 1);
    versionLayout->addWidget(dateLabel, 1);
    clientLayout->addWidget(versionGroup);
    clientLayout->addSpacing(15);

    thanksGroup = new QGroupBox(client);
    thanksGroup->setObjectName(QStringLiteral("ThanksGb"));
    thanksGroup->setFixedHeight(137);
    auto* thanksLayout = new QVBoxLayout(thanksGroup);
    thanksText = new QPlainTextEdit(thanksGroup);
    thanksText->setObjectName(QStringLiteral("ThanksMm"));
    thanksText->setReadOnly(true);
    thanksText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    thanksText->setLineWrapMode(QPlainTextEdit::NoWrap);
    thanksLayout->addWidget(thanksText);
    clientLayout->addWidget(thanksGroup);
    clientLayout->addSpacing(14);

    emailGroup = new QGroupBox(client);
    emailGroup->setObjectName(QStringLiteral("EmailGb"));
    emailGroup->setFixedHeight(89);
    auto* emailLayout = new QVBoxLayout(emailGroup);
    emailLayout->setSpacing(0);
    emailLabel = new QLabel(emailGroup);
    emailLabel->setObjectName(QStringLiteral("EmailSt"));
    emailLabel->setWordWrap(true);
    emailLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    emailLabel->setFixedHeight(33);
    emailLink = new QLabel(emailGroup);
    emailLink->setObjectName(QStringLiteral("EmailLl"));
    QFont bold = emailLink->font();
    bold.setBold(true);
    emailLink->setFont(bold);
    emailLink->setFixedSize(198, 17);
    emailLink->setTextFormat(Qt::RichText);
    // Selectable as well, so a user without a mail program can copy it.
    emailLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    emailLink->setOpenExternalLinks(false);
    emailLink->setCursor(Qt::PointingHandCursor);
    connect(emailLink, &QLabel::linkActivated, this, [this] { EmailLinkClick(); });
    emailLayout->addWidget(emailLabel);
    emailLayout->addWidget(emailLink);
    emailLayout->addStretch(1);
    clientLayout->addWidget(emailGroup);
    clientLayout->addStretch(1);
    layout->addWidget(client, 1);

    AddButtonBand(layout, kButtonPanelHeight, QMargins(97, 18, 96, 18), 6, 75);

    setFixedSize(kWidth, kHeight);
    ViewDescription();
    // After ViewDescription: the boxes know the room their titles take only once
    // they have them.
    SetBoxMargins(versionGroup, versionLayout, 8, 16, 8, 16);
    SetBoxMargins(thanksGroup, thanksLayout, 16, 24, 16, 8);
    SetBoxMargins(emailGroup, emailLayout, 16, 24, 24, 8);
}

void InformationDialog::ViewDescription()
{
    Messages::Handle(language_, "TFormInfo::ViewDesc()",
                     [&]
                     {
                         setWindowTitle(language_.GetText(30000));
                         versionLabel->setText(language_.GetText(30010) + Version());
                         dateLabel->setText(language_.GetText(30020) + ReleaseDate());
                         thanksGroup->setTitle(language_.GetText(30040));
                         // Filled anew each time, so showing the dialog again never repeats
                         // the lines.
                         thanksText->clear();
                         for (const QString& line : Thanks())
                             thanksText->appendPlainText(line);
                         thanksText->moveCursor(QTextCursor::Start);
                         emailGroup->setTitle(language_.GetText(32010));
                         emailLabel->setText(language_.GetText(32020));
                         emailLink->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(Email()));
                     });
}

void InformationDialog::showEvent(QShowEvent* event)
{
    DialogWidget::showEvent(event);
    FormShow();
}

void InformationDialog::FormShow()
{
    ViewDescription();
    okButton->setFocus();
}

void InformationDialog::EmailLinkClick()
{
    // Whether a mail program answers is the system's affair; the address
    // stays on screen to be copied.
    Messages::Handle(language_, "TFormInfo::EmailLlClick()",
                     [&] { urlOpener_(QUrl(QStringLiteral("mailto:") + Email())); });
}
