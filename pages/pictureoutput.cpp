#include "pages/pictureoutput.h"

#include "document/sociometrictest.h"
#include "export/picturefile.h"
#include "kit/buttonglyph.h"
#include "kit/messages.h"
#include "kit/pagewidget.h"
#include "kit/printpreview.h"
#include "kit/savedialog.h"
#include "language/interfacelanguage.h"
#include "model/filewriter.h"

#include <QDate>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>

namespace
{
// The layouts are measured at 96 dpi: a printer asked for the same
// resolution sizes every text as the picture expects, and the world
// transform alone fits the picture to the page.
constexpr int kPrintDpi = 96;
const char* const kSaveDialogName = "SavePictureDialog";
const char* const kSuffixes[] = {"png", "svg", "pdf"};
constexpr int kFilterIds[] = {28130, 28140, 28150};

QToolButton* StripButton(QWidget* strip, ButtonGlyph::Page glyph)
{
    auto* button = new QToolButton(strip);
    button->setAutoRaise(true);
    button->setFixedSize(PageWidget::kButtonSize, PageWidget::kButtonSize);
    button->setIconSize(QSize(PageWidget::kIconSize, PageWidget::kIconSize));
    button->setIcon(ButtonGlyph::PageIcon(glyph, PageWidget::kIconSize));
    return button;
}
} // namespace

PictureOutput::PictureOutput(SociometricTest& test, InterfaceLanguage& language, AnalysisPainting::Analysis analysis,
                             const char* module, QWidget* strip, int y)
    : QObject(strip), test_(test), language_(language), analysis_(analysis), parent_(strip->parentWidget()),
      printModule_(QByteArray(module) + "::PrintSbClick()"), saveModule_(QByteArray(module) + "::SavePicSbClick()")
{
    printButton = StripButton(strip, ButtonGlyph::Page::Print);
    savePictureButton = StripButton(strip, ButtonGlyph::Page::SavePicture);
    MoveTo(y);
    connect(printButton, &QToolButton::clicked, this, &PictureOutput::PrintButtonClick);
    connect(savePictureButton, &QToolButton::clicked, this, &PictureOutput::SavePictureButtonClick);
    ViewDescription();
}

void PictureOutput::MoveTo(int y)
{
    printButton->move(2, y);
    savePictureButton->move(2, y + PageWidget::kButtonSize);
}

void PictureOutput::ViewDescription()
{
    PageWidget::SetHint(printButton, language_.GetText(28100));
    PageWidget::SetHint(savePictureButton, language_.GetText(28110));
}

AnalysisPainting PictureOutput::Painting() const
{
    const QStringList caption =
        AnalysisPainting::CaptionLines(analysis_, test_.analyses, test_.file.FileName(), QDate::currentDate());
    return AnalysisPainting::Of(analysis_, test_.analyses).WithCaption(caption);
}

void PictureOutput::PrintTo(QPrinter& printer) const
{
    const AnalysisPainting painting = Painting();
    printer.setResolution(kPrintDpi);
    QPainter painter;
    if (!painter.begin(&printer))
        throw SocioError(60000, {printModule_.constData()});
    // The painter's origin is the printable area's corner already.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    painting.PaintFitted(painter, QRectF(QPointF(0, 0), page.size()));
    painter.end();
}

void PictureOutput::SaveTo(const QString& path) const
{
    FileWriter::Write(path,
                      PictureFile::Bytes(PictureFile::FormatOf(path), Painting(), AnalysisPainting::Name(analysis_)));
}

void PictureOutput::RunPreview(QPrinter& printer) const
{
    if (printDialog_)
    {
        printDialog_(printer);
        return;
    }
    PrintPreview::Show(parent_, language_.GetText(28160), printer, [this](QPrinter& target) { PrintTo(target); });
}

void PictureOutput::PrintButtonClick()
{
    Messages::Handle(language_, printModule_.constData(),
                     [&]
                     {
                         // Checked and laid out first: a test that cannot be drawn
                         // says so before any dialog opens.
                         const QSize size = Painting().Size();
                         QPrinter printer(QPrinter::HighResolution);
                         printer.setDocName(AnalysisPainting::Name(analysis_));
                         printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
                         RunPreview(printer);
                     });
}

QString PictureOutput::AskPath() const
{
    if (saveDialog_)
        return saveDialog_();
    QList<SaveDialog::Kind> kinds;
    for (std::size_t i = 0; i < std::size(kFilterIds); ++i)
        kinds.append({language_.GetText(kFilterIds[i]), QLatin1String(kSuffixes[i])});
    return SaveDialog::Ask(parent_, kSaveDialogName, language_.GetText(28120), kinds);
}

void PictureOutput::SavePictureButtonClick()
{
    Messages::Handle(language_, saveModule_.constData(),
                     [&]
                     {
                         const QString path = AskPath();
                         if (!path.isEmpty())
                             SaveTo(path);
                     });
}
