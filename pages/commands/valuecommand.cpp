#include "pages/commands/valuecommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

ValueCommand::ValueCommand(SociometricTest& test, Field field, qint32 index, qint32 before, qint32 after)
    : test_(test), field_(field), index_(index), before_(before), after_(after)
{
    switch (field_)
    {
    case Field::QuesType:
        SetText(26110, MessageArguments{int(index + 1)});
        break;
    case Field::Sex:
        SetText(26220, MessageArguments{int(index + 1)});
        break;
    case Field::SubjectSort:
        SetText(26320);
        break;
    }
}

qint32 ValueCommand::Value(const SociometricTest& test, Field field, qint32 index)
{
    switch (field)
    {
    case Field::QuesType:
        return test.questions.List().GetSelected(index).type.GetValue();
    case Field::Sex:
        return test.subjects.List().GetSelected(index).sex.GetValue();
    case Field::SubjectSort:
        break;
    }
    return test.answers.subjectsSort.GetValue();
}

void ValueCommand::Store(qint32 value)
{
    switch (field_)
    {
    case Field::QuesType:
        test_.questions.List().GetSelected(index_).type.SetValue(value, true);
        break;
    case Field::Sex:
        test_.subjects.List().GetSelected(index_).sex.SetValue(value, true);
        break;
    case Field::SubjectSort:
        test_.answers.subjectsSort.SetValue(value, true);
        break;
    }
}
