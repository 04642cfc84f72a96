#pragma once

#include "answers/answersperquestion.h"
#include "answers/nameorder.h"
#include "model/testfilesection.h"

class ChoiceMatrix;
class FileStream;

// The answer settings of the test: number of answers and name order.
class AnswerSettings
{
public:
    explicit AnswerSettings(ChoiceMatrix& choices);
    AnswerSettings(const AnswerSettings&) = delete;
    AnswerSettings& operator=(const AnswerSettings&) = delete;

    void New();
    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);

    // Copies both settings of another document; the matrix is not told.
    void TakeData(const AnswerSettings& other);

    AnswersPerQuestion number;
    NameOrder subjectsSort;

private:
    TestFileSection section_;
};
