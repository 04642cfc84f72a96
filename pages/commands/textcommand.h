#pragma once

#include "pages/commands/editcommand.h"
#include <QString>

#include <QUndoCommand>
#include <QtGlobal>

class StoredText;
class SociometricTest;

// One edited text of the test: a question's text, a subject's surname, name
// or note, or the group's description. A cell typed in is one step, however
// many keys it took, so the step holds the texts from before and after the
// edit.
class TextCommand : public EditCommand
{
public:
    enum class Field
    {
        QuesText,
        Surname,
        Name,
        Note,
        Description
    };

    // index: the question or subject from 0 (ignored for the description).
    TextCommand(SociometricTest& test, Field field, qint32 index, QString before, QString after);

    void undo() override;
    void redo() override;

    // The stored text the step acts on.
    static StoredText& Element(SociometricTest& test, Field field, qint32 index);

private:
    SociometricTest& test_;
    Field field_;
    qint32 index_;
    QString before_;
    QString after_;
};
