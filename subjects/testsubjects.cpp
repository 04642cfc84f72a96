#include "subjects/testsubjects.h"

#include "model/socioerror.h"

TestSubjects::TestSubjects(SubjectList::Resize resize) : list_(std::move(resize))
{
}

void TestSubjects::New()
{
    SocioError::Guard("DSubj::New()",
                      [&]
                      {
                          // A new test starts with a new, empty description rather than the
                          // previous group's text.
                          description_ = StoredText();
                          list_.SetSize(SubjectList::kDefaultSubjects, false);
                      });
}

bool TestSubjects::IsChangedByUser() const
{
    return description_.IsChangedByUser() || list_.IsChangedByUser();
}

void TestSubjects::ToFile(FileStream& stream)
{
    SocioError::Guard("DSubj::ToFile()",
                      [&]
                      {
                          section_.PositionToFile(stream);
                          description_.ToFile(stream);
                          list_.ToFile(stream);
                      });
}

void TestSubjects::FromFile(FileStream& stream)
{
    SocioError::Guard("DSubj::FromFile()",
                      [&]
                      {
                          section_.PositionFromFile(stream);
                          description_.FromFile(stream);
                          list_.FromFile(stream);
                      });
}

void TestSubjects::TakeData(const TestSubjects& other)
{
    SocioError::Guard("DSubj::TakeData()",
                      [&]
                      {
                          description_ = other.description_;
                          list_.TakeData(other.list_);
                      });
}
