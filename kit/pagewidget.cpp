#include "kit/pagewidget.h"

#include "kit/pagehost.h"
#include "kit/tablegrid.h"
#include "picture/fonts.h"

#include <QApplication>
#include <QDialog>
#include <QTabBar>
#include <QToolButton>
#include <QUndoStack>

#include <memory>

PageWidget::PageWidget(QWidget* parent) : QWidget(parent)
{
    setFont(QFont(Fonts::Family(), 8));
}

void PageWidget::Push(QUndoCommand* command)
{
    std::unique_ptr<QUndoCommand> owned(command);
    CommitEdits();
    if (QUndoStack* stack = host_ ? host_->UndoStack() : nullptr)
        stack->push(owned.release());
    else
        owned->redo();
}

std::function<void(QUndoCommand*)> PageWidget::Pusher()
{
    CommitEdits();
    return [this](QUndoCommand* command) { Push(command); };
}

void PageWidget::EditReverted()
{
    if (host_)
        host_->EditReverted();
}

void PageWidget::CommitEdits()
{
    for (TableGrid* grid : findChildren<TableGrid*>())
        grid->CommitEdit();
}

PageWidget::~PageWidget()
{
    // Closing the window as it goes closes the grids' editors, after the
    // derived page is gone: no step may reach it then.
    for (TableGrid* grid : findChildren<TableGrid*>())
        grid->SetCellEdited({});
}

int PageWidget::ExecDialog(QDialog& dialog)
{
    return dialogExec_ ? dialogExec_(dialog) : dialog.exec();
}

QToolButton* PageWidget::MakeStripButton(QWidget* strip, const QIcon& icon)
{
    auto* button = new QToolButton(strip);
    button->setAutoRaise(true);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setIcon(icon);
    // Reached with Tab, while a click leaves the focus where it was, so that
    // a cell being typed in stays open under the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void PageWidget::TakeFocus(QWidget* control)
{
    if (qobject_cast<QTabBar*>(QApplication::focusWidget()))
        return;
    control->setFocus();
}

void PageWidget::SetHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
    control->setAccessibleName(hint);
}
