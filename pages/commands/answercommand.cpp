#include "pages/commands/answercommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

AnswerCommand::AnswerCommand(SociometricTest& test, qint32 question, qint32 answer, qint32 subject, qint32 before,
                             qint32 after)
    : test_(test), question_(question), answer_(answer), subject_(subject), before_(before), after_(after)
{
    // The subject as the answers page names it; a subject without a name by
    // its number.
    const SubjectRecord& record = test.subjects.List().GetSelected(subject - 1);
    QString name = record.name.ToString(test.answers.subjectsSort.IsSurnameName());
    if (name.isEmpty())
        name = QString::number(subject);
    SetText(26300, MessageArguments{int(answer), int(question), name});
}

void AnswerCommand::undo()
{
    test_.choices.SetChoices(question_, answer_, subject_, before_);
}

void AnswerCommand::redo()
{
    test_.choices.SetChoices(question_, answer_, subject_, after_);
}
