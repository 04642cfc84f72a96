#include "document/testfile.h"

#include "answers/answersperquestion.h"
#include "document/taggedsection.h"
#include "model/storedint.h"
#include "model/storedtext.h"
#include "questions/questionlist.h"
#include "subjects/subjectlist.h"

namespace
{
constexpr qint64 kInt8 = StoredInt8::kFileBytes;
constexpr qint64 kInt32 = StoredInt32::kFileBytes;
constexpr qint64 kText = StoredText::kMaxFileBytes;

// Type, text, and the four analysis flags.
constexpr qint64 kQuestion = kInt8 + kText + 4 * kInt8;
constexpr qint64 kQuestions = kInt32 + QuestionList::kMax * kQuestion;
// Number of answers and name order.
constexpr qint64 kAnswers = kInt32 + kInt8;
// Surname, name, sex, note, and the two sociogram positions of two numbers.
constexpr qint64 kSubject = kText + kText + kInt8 + kText + 4 * kInt32;
// Description, count, subjects.
constexpr qint64 kSubjects = kText + kInt32 + SubjectList::kMaxSubjects * kSubject;
// One cell per question, answer and subject.
constexpr qint64 kMatrix = qint64(QuestionList::kMax) * AnswersPerQuestion::kMax * SubjectList::kMaxSubjects * kInt32;
// Eight one-byte options and the two picture dimensions, then the metric
// table's order.
constexpr qint64 kAnalyses = 9 * kInt8 + 2 * kInt32;
// The cap of the tagged section, which holds what later versions add.
constexpr qint64 kTaggedSection = TaggedSection::kMaxSectionBytes;
} // namespace

qint64 TestFile::MaxFileSize()
{
    // Every section at its largest, without gaps, as the writer lays them out.
    return kSectionsStart + kQuestions + kAnswers + kSubjects + kMatrix + kAnalyses + kTaggedSection;
}
