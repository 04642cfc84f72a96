#include "questions/testquestions.h"

#include "model/filestream.h"
#include "model/socioerror.h"

TestQuestions::TestQuestions(QuestionList::Resize resize) : section_(0), list_(std::move(resize))
{
}

void TestQuestions::New()
{
    SocioError::Guard("DQues::New()", [&] { list_.SetSize(QuestionList::kDefault, false); });
}

bool TestQuestions::IsChangedByUser() const
{
    return SocioError::Guard("DQues::IsChangedByUser()", [&] { return list_.IsChangedByUser(); });
}

void TestQuestions::ToFile(FileStream& stream)
{
    SocioError::Guard("DQues::ToFile()",
                      [&]
                      {
                          section_.PositionToFile(stream);
                          list_.ToFile(stream);
                      });
}

void TestQuestions::FromFile(FileStream& stream, qint32 version)
{
    SocioError::Guard("DQues::FromFile()",
                      [&]
                      {
                          section_.PositionFromFile(stream);
                          list_.FromFile(stream, version);
                      });
}

void TestQuestions::TakeData(const TestQuestions& other)
{
    SocioError::Guard("DQues::TakeData()", [&] { list_.TakeData(other.list_); });
}
