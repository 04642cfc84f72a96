#include "pages/commands/textcommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

TextCommand::TextCommand(SociometricTest& test, Field field, qint32 index, QString before, QString after)
    : test_(test), field_(field), index_(index), before_(std::move(before)), after_(std::move(after))
{
    static constexpr int kTextIds[] = {26100, 26200, 26210, 26230, 26240};
    const int id = kTextIds[int(field)];
    SetText(id, field == Field::Description ? MessageArguments{} : MessageArguments{int(index + 1)});
}

StoredText& TextCommand::Element(SociometricTest& test, Field field, qint32 index)
{
    switch (field)
    {
    case Field::QuesText:
        return test.questions.List().GetSelected(index).text;
    case Field::Surname:
        return test.subjects.List().GetSelected(index).name.Surname();
    case Field::Name:
        return test.subjects.List().GetSelected(index).name.Name();
    case Field::Note:
        return test.subjects.List().GetSelected(index).note;
    case Field::Description:
        break;
    }
    return test.subjects.Description();
}

void TextCommand::undo()
{
    Element(test_, field_, index_).UserRestore(before_);
}

void TextCommand::redo()
{
    Element(test_, field_, index_).UserRestore(after_);
}
