#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class SociometricTest;

// What the ballots of one collection ask and whom they list, taken from the
// test when the collection starts: the test may change while the pupils
// answer, their ballots stay what they were shown.
class BallotContent
{
public:
    struct Subject
    {
        // As the answers page writes it; empty for a subject without a name.
        QString name;
        // Empty for a subject without a code, who cannot open a ballot.
        QString code;
    };

    // codes: PersonalCodes::Load of the test, one per subject.
    static BallotContent Of(const SociometricTest& test, const QStringList& codes);

    qint32 SubjectCount() const { return qint32(subjects_.size()); }
    const Subject& SubjectAt(qint32 subject) const { return subjects_[subject - 1]; }
    QStringList Codes() const;
    const QStringList& Questions() const { return questions_; }
    qint32 Answers() const { return answers_; }

    // The classmates subject may choose, in the order of the answers page's
    // pick list: every subject with a name but the one who answers.
    QList<qint32> Choosable(qint32 subject) const;
    // Whether chosen is on the list at all: a subject of the test with a name.
    bool IsListed(qint32 chosen) const;

private:
    QList<Subject> subjects_;
    QStringList questions_;
    qint32 answers_ = 0;
    // Every subject with a name, in pick-list order.
    QList<qint32> listed_;
};
