#pragma once

#include "model/testfilesection.h"
#include "questions/questionlist.h"

#include <QtGlobal>

class FileStream;

// The questions component of the test: its file section and its list.
class TestQuestions
{
public:
    explicit TestQuestions(QuestionList::Resize resize);
    TestQuestions(const TestQuestions&) = delete;
    TestQuestions& operator=(const TestQuestions&) = delete;

    QuestionList& List() { return list_; }
    const QuestionList& List() const { return list_; }

    void New();
    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream, qint32 version);

    // Copies the questions of another document; this document's matrix is
    // not reshaped here (SociometricTest does it).
    void TakeData(const TestQuestions& other);

private:
    TestFileSection section_;
    QuestionList list_;
};
