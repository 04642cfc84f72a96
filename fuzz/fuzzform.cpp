// Feeds arbitrary bytes to the reader of an online form's answers and imports
// them into a class, as the form import dialog does: the columns guessed,
// every name to resolve given the first subject it may stand for (or its rows
// left out), a pupil who answered twice their first row, then the plan
// written and summed up. A refused form must change nothing; an unexpected
// failure is a fault.

#include "answers/formimport.h"
#include "fuzz/fuzzsupport.h"

#include <QCoreApplication>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    FuzzSupport::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FuzzSupport;
    const QByteArray& before = ClassBytes();

    SociometricTest test;
    if (!Read(test, before, &TestFile::Read))
        Fail("the class cannot be read back");
    std::unique_ptr<FormImport> form;
    if (!Try(
            [&] {
                form =
                    FormImport::Read(Bytes(data, size), QStringLiteral("form.csv"), test.subjects.List(), test.choices);
            }) ||
        !form)
        return 0;
    for (const FormImport::Name& name : form->Problems())
    {
        qint32 choice = FormImport::kSkipRows;
        if (name.problem == FormImport::Problem::Twice)
            choice = name.lines.isEmpty() ? choice : name.lines.first();
        else if (!name.match.candidates.isEmpty())
            choice = name.match.candidates.first();
        Try([&] { form->Resolve(name, choice); });
    }
    FormImport::Plan plan;
    if (!Try([&] { plan = form->Apply(test.choices); }))
    {
        if (test.file.ToBytes() != before)
            Fail("a refused form import changed the test");
        return 0;
    }
    Try([&] { form->Summary(plan, InterfaceLanguage::Active()); });
    return 0;
}
