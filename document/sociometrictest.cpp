#include "document/sociometrictest.h"

#include "document/personalcodes.h"
#include "model/filestream.h"
#include "model/socioerror.h"

#include <memory>

SociometricTest::SociometricTest()
    : choices(), tags(), questions([this](qint32 count) { choices.SetQuestion(count); }), answers(choices),
      subjects(
          [this](qint32 count)
          {
              choices.SetSubject(count);
              // A subject that goes takes its code along: one who comes in its
              // place later is somebody else.
              PersonalCodes::Cut(tags, count);
          }),
      analyses(choices, questions, subjects), file(*this)
{
    // The matrix is built before the questions, yet its counts read their
    // polarity and selections: hand it the question list now that it exists.
    choices.Bind(questions);
}

SociometricTest::~SociometricTest() = default;

void SociometricTest::New()
{
    SocioError::Guard("DTest::New()",
                      [&]
                      {
                          questions.New();
                          answers.New();
                          subjects.New();
                          choices.New();
                          tags.New();
                          // The rings belong to the boxes' places, which New drops.
                          analyses.sociogram.rings = SociogramRings();
                          file.New();
                          file.MarkUnchanged();
                      });
}

bool SociometricTest::IsChangedByUser() const
{
    return SocioError::Guard("DTest::IsChangedByUser()",
                             [&]
                             {
                                 return questions.IsChangedByUser() || answers.IsChangedByUser() ||
                                        subjects.IsChangedByUser() || choices.IsChangedByUser() ||
                                        analyses.IsChangedByUser() || tags.IsChangedByUser();
                             });
}

namespace
{
// The analysis options that earlier readers must not see (their sections
// keep the values those readers know).
constexpr quint32 kTargetScheme = TaggedSection::Tag("TCAT");
constexpr quint32 kRankWeights = TaggedSection::Tag("WRNK");
constexpr quint32 kSociogramLook = TaggedSection::Tag("SLOK");
constexpr quint32 kSociogramRings = TaggedSection::Tag("SRNG");

// A record is kept only while it says something: with the default options
// the file is what writers before the record made.
void Store(TaggedSection& tags, quint32 tag, const std::optional<QByteArray>& record)
{
    if (record)
        tags.Set(tag, *record, false);
    else
        tags.Remove(tag, false);
}
} // namespace

void SociometricTest::SectionsToFile(FileStream& stream)
{
    Store(tags, kTargetScheme, analyses.target.scheme.Record());
    Store(tags, kRankWeights, analyses.weight.Record());
    Store(tags, kSociogramLook, analyses.sociogram.look.Record());
    Store(tags, kSociogramRings, analyses.sociogram.rings.Record());
    questions.ToFile(stream);
    answers.ToFile(stream);
    subjects.ToFile(stream);
    choices.ToFile(stream);
    analyses.ToFile(stream);
    tags.ToFile(stream);
    analyses.weight.MarkSaved(stream);
}

void SociometricTest::SectionsFromFile(FileStream& stream, qint32 version)
{
    // The answer settings come first so that the matrix has its answer
    // dimension before the questions and subjects reshape it; the matrix
    // comes last, when all three dimensions are those of the file.
    answers.FromFile(stream);
    questions.FromFile(stream, version);
    subjects.FromFile(stream);
    choices.FromFile(stream);
    analyses.FromFile(stream, version);
    tags.FromFile(stream);
    analyses.target.scheme.FromRecord(tags.Get(kTargetScheme));
    analyses.weight.FromRecord(tags.Get(kRankWeights));
    analyses.sociogram.look = SociogramLook::FromRecord(tags.Get(kSociogramLook));
    analyses.sociogram.rings = SociogramRings::FromRecord(tags.Get(kSociogramRings));
}

void SociometricTest::QuestionsFromFile(FileStream& stream, qint32 version)
{
    questions.FromFile(stream, version);
}

void SociometricTest::SubjectsFromFile(FileStream& stream)
{
    subjects.FromFile(stream);
}

void SociometricTest::TakeFromFile(FileStream& stream, qint32 version, Part part)
{
    auto fresh = std::make_unique<SociometricTest>();
    switch (part)
    {
    case Part::Whole:
        fresh->SectionsFromFile(stream, version);
        TakeOver(*fresh);
        break;
    case Part::Questions:
        fresh->QuestionsFromFile(stream, version);
        TakeQuestions(*fresh);
        break;
    case Part::Subjects:
        fresh->SubjectsFromFile(stream);
        TakeSubjects(*fresh);
        break;
    }
}

void SociometricTest::TakeOver(SociometricTest& fresh)
{
    // Every component copies its data only: the sibling references stay
    // those of this document. The matrix is copied whole, already in the
    // shape the other components now have.
    questions.TakeData(fresh.questions);
    answers.TakeData(fresh.answers);
    subjects.TakeData(fresh.subjects);
    choices.TakeData(fresh.choices);
    analyses.TakeData(fresh.analyses);
    tags.TakeData(fresh.tags);
}

namespace
{
constexpr quint32 kPinsTag = TaggedSection::Tag("SPIN");
} // namespace

SociogramPins SociometricTest::Pins() const
{
    return SociogramPins::FromRecord(tags.Get(kPinsTag).value_or(QByteArray()));
}

void SociometricTest::SetPins(const SociogramPins& pins, bool byUser)
{
    SocioError::Guard("DTest::SetPins()",
                      [&]
                      {
                          // Without pins the record goes, so the file is what it was before any.
                          if (pins.IsEmpty())
                              tags.Remove(kPinsTag, byUser);
                          else
                              tags.Set(kPinsTag, pins.ToRecord(), byUser);
                      });
}

void SociometricTest::SetLook(const SociogramLook& look, bool byUser)
{
    SocioError::Guard("DTest::SetLook()",
                      [&]
                      {
                          analyses.sociogram.look = look;
                          if (const std::optional<QByteArray> record = look.Record())
                              tags.Set(kSociogramLook, *record, byUser);
                          else
                              tags.Remove(kSociogramLook, byUser);
                      });
}

void SociometricTest::TakeQuestions(SociometricTest& fresh)
{
    // The imported questions are the user's doing and not yet in this test's
    // file: they count as a change, so closing asks before losing them.
    questions.TakeData(fresh.questions);
    questions.List().MarkChangedByUser();
    choices.SetQuestion(questions.List().GetSize());
}

void SociometricTest::TakeSubjects(SociometricTest& fresh)
{
    // Fewer subjects also withdraw the remaining subjects' choices of the
    // subjects that are gone. The personal codes were handed to the pupils
    // the list held before: the imported subjects get new ones.
    subjects.TakeData(fresh.subjects);
    subjects.List().MarkChangedByUser();
    choices.SetSubject(subjects.Count());
    tags.Remove(PersonalCodes::kTag, true);
}
