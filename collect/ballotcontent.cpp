#include "collect/ballotcontent.h"

#include "answers/answerpick.h"
#include "document/sociometrictest.h"
#include "model/socioerror.h"

BallotContent BallotContent::Of(const SociometricTest& test, const QStringList& codes)
{
    return SocioError::Guard(
        "BallotContent::Of()",
        [&]
        {
            BallotContent content;
            const SubjectList& list = test.subjects.List();
            const bool surnameFirst = test.answers.subjectsSort.IsSurnameName();
            const qint32 count = test.subjects.Count();
            for (qint32 k = 1; k <= count; ++k)
            {
                const PersonName& name = list.GetSelected(k - 1).name;
                content.subjects_.append({name.IsFilled() ? name.ToString(surnameFirst) : QString(),
                                          k <= codes.size() ? codes[k - 1] : QString()});
            }
            const QuestionList& questions = test.questions.List();
            for (qint32 q = 0; q < questions.GetSize(); ++q)
                content.questions_.append(questions.GetSelected(q).text.ToString());
            content.answers_ = test.choices.AnswerCount();
            // Nobody answers at place 0: every named subject is offered.
            for (const AnswerPick::Offer& offer : AnswerPick::Pickable(list, count, AnswerPick::Place{}, surnameFirst))
                content.listed_.append(offer.subject);
            return content;
        });
}

QStringList BallotContent::Codes() const
{
    QStringList codes;
    for (const Subject& subject : subjects_)
        codes.append(subject.code);
    return codes;
}

QList<qint32> BallotContent::Choosable(qint32 subject) const
{
    QList<qint32> choosable = listed_;
    choosable.removeAll(subject);
    return choosable;
}

bool BallotContent::IsListed(qint32 chosen) const
{
    return listed_.contains(chosen);
}
