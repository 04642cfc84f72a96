#include "answers/subjectanswers.h"

#include "answers/choicematrix.h"
#include "answers/nameorder.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "subjects/subjectlist.h"

SubjectAnswers::SubjectAnswers(const ChoiceMatrix& choices, const SubjectList& subjects, const NameOrder& sort)
    : choices_(choices), subjects_(subjects), sort_(sort)
{
}

QString SubjectAnswers::ChoiceText(qint32 value) const
{
    // The matrix drops choices of removed subjects, so a value above the
    // list can only come from a fault elsewhere: it names nobody.
    if (!ChoiceMatrix::IsChoice(value) || value > subjects_.GetSize())
        return InterfaceLanguage::Active().GetText(12250);
    return subjects_.GetSelected(value - 1).name.ToString(sort_.IsSurnameName());
}

QList<QStringList> SubjectAnswers::Texts(qint32 subject) const
{
    return SocioError::Guard("DSubjElemAnswList::ToStringGrid()",
                             [&]
                             {
                                 const InterfaceLanguage& language = InterfaceLanguage::Active();
                                 const qint32 questions = choices_.QuesCount();
                                 const qint32 answers = choices_.AnswerCount();
                                 QList<QStringList> rows;
                                 QStringList header{QString()};
                                 for (qint32 r = 1; r <= answers; ++r)
                                     header.append(language.GetMessage(14020, {r}));
                                 rows.append(header);
                                 for (qint32 q = 1; q <= questions; ++q)
                                 {
                                     QStringList row{language.GetMessage(14010, {q})};
                                     for (qint32 r = 1; r <= answers; ++r)
                                         row.append(ChoiceText(choices_.GetChoices(q, r, subject)));
                                     rows.append(row);
                                 }
                                 return rows;
                             });
}
