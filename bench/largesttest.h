#pragma once

#include "document/sociometrictest.h"
#include "model/storedtext.h"
#include "questions/questionlist.h"
#include "subjects/subjectlist.h"

// The largest test the program accepts: 10 questions (the first five
// positive, the rest negative) x 10 answers x 100 subjects. Every cell holds
// a valid choice and nobody chooses himself; over its 100 answers each
// subject names all 99 others, so all 4,950 pairs of subjects are connected.
inline void BuildLargestTest(SociometricTest& test)
{
    test.New();
    test.questions.List().SetSize(10, false);
    test.answers.number.SetValue(10, false);
    test.subjects.List().SetSize(100, false);
    for (qint32 q = 0; q < 10; ++q)
        test.questions.List().GetSelected(q).type.SetValue(q < 5 ? 1 : 0, false);
    for (qint32 q = 1; q <= 10; ++q)
        for (qint32 r = 1; r <= 10; ++r)
            for (qint32 s = 1; s <= 100; ++s)
            {
                const qint32 k = ((q - 1) * 10 + (r - 1)) % 99; // 0..98: another subject each time
                test.choices.SetChoices(q, r, s, (s - 1 + 1 + k) % 100 + 1);
            }
}

// Every text of the test (questions, description, surnames, names, notes)
// at the longest length the file can hold: with BuildLargestTest, the
// largest file the program writes.
inline void FillLongestTexts(SociometricTest& test)
{
    const QString text(StoredText::kMaxLength, QChar(u'x'));
    for (qint32 q = 0; q < test.questions.List().GetSize(); ++q)
        test.questions.List().GetSelected(q).text.SetText(text);
    test.subjects.Description().SetText(text);
    for (qint32 s = 0; s < test.subjects.Count(); ++s)
    {
        SubjectRecord& subject = test.subjects.List().GetSelected(s);
        subject.name.Surname().SetText(text);
        subject.name.Name().SetText(text);
        subject.note.SetText(text);
    }
}
