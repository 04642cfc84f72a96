#include "kit/dialogwidget.h"

#include "picture/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

DialogWidget::DialogWidget(InterfaceLanguage& language, const char* name, QWidget* parent, QWidget* centreOn)
    : QDialog(parent), language_(language), centreOn_(centreOn)
{
    setObjectName(QLatin1String(name));
    setFont(QFont(Fonts::Family(), 8));
}

void DialogWidget::AddButtonBand(QBoxLayout* layout, int height, const QMargins& margins, int spacing, int okWidth)
{
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("Panel1"));
    band->setFixedHeight(height);
    auto* buttons = new QHBoxLayout(band);
    buttons->setContentsMargins(margins);
    buttons->setSpacing(spacing);
    // The string table has no texts for these two: they are the toolkit's
    // own, translated along with its other standard buttons.
    okButton = new QPushButton(band);
    okButton->setObjectName(QStringLiteral("OkBb"));
    okButton->setFixedSize(okWidth, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(band);
    cancelButton->setObjectName(QStringLiteral("CancelB"));
    cancelButton->setFixedSize(75, 25);
    ViewButtonTexts();
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    layout->addWidget(band);

    connect(okButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DialogWidget::ViewButtonTexts()
{
    if (okButton)
        okButton->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    if (cancelButton)
        cancelButton->setText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
}

void DialogWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ViewButtonTexts();
    else if (event->type() == QEvent::WindowTitleChange)
        FitTexts();
    QDialog::changeEvent(event);
}

bool DialogWidget::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest)
        FitTexts();
    return handled;
}

void DialogWidget::FitTexts()
{
    // The title bar is the window manager's: its font is commonly a bold
    // face of the application's, and its icon and buttons share the bar.
    constexpr int kTitleBarButtons = 100;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    int room = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    if (layout())
        room = std::max(room, layout()->totalMinimumSize().width());
    if (width() >= room)
        return;
    // A dialog already up grows on both sides, staying centred.
    if (isVisible() && centreOn_)
        move(x() - (room - width()) / 2, y());
    if (minimumWidth() == maximumWidth())
        setFixedWidth(room);
    else
        resize(room, height());
}

void DialogWidget::SetBoxMargins(QGroupBox* box, QLayout* layout, int left, int top, int right, int bottom)
{
    const QMargins frame = box->contentsMargins();
    layout->setContentsMargins(std::max(0, left - frame.left()), std::max(0, top - frame.top()),
                               std::max(0, right - frame.right()), std::max(0, bottom - frame.bottom()));
}

void DialogWidget::showEvent(QShowEvent* event)
{
    FitTexts();
    if (centreOn_)
    {
        QRect frame = frameGeometry();
        frame.moveCenter(centreOn_->frameGeometry().center());
        // A dialog wider than a window at the screen's edge stays on the
        // screen, its title bar too.
        if (const QScreen* screen = centreOn_->screen())
        {
            const QRect room = screen->availableGeometry();
            frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
            frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
        }
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
