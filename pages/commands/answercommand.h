#pragma once

#include "pages/commands/editcommand.h"

#include <QUndoCommand>
#include <QtGlobal>

class SociometricTest;

// One answer picked or cleared in the choice matrix: question, answer and
// subject counted from 1, and the cell's value before and after.
class AnswerCommand : public EditCommand
{
public:
    AnswerCommand(SociometricTest& test, qint32 question, qint32 answer, qint32 subject, qint32 before, qint32 after);

    void undo() override;
    void redo() override;

private:
    SociometricTest& test_;
    qint32 question_;
    qint32 answer_;
    qint32 subject_;
    qint32 before_;
    qint32 after_;
};
