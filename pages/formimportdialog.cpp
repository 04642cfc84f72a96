#include "pages/formimportdialog.h"
#include "kit/messages.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/csvreader.h"
#include "model/filereader.h"
#include "model/socioerror.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// A column's role as one number for a combo box item: -1 ignored, 0 the
// respondent, question x 100 + rank an answer.
int Code(const FormImport::Column& column)
{
    switch (column.role)
    {
    case FormImport::Role::Ignored:
        return -1;
    case FormImport::Role::Respondent:
        return 0;
    default:
        return column.question * 100 + column.rank;
    }
}

FormImport::Column FromCode(int code)
{
    if (code < 0)
        return {};
    if (code == 0)
        return {FormImport::Role::Respondent, 0, 0};
    return {FormImport::Role::Answer, code / 100, code % 100};
}

void AddItem(QStandardItemModel* items, const QString& text, int data)
{
    auto* item = new QStandardItem(text);
    item->setData(data, Qt::UserRole);
    items->appendRow(item);
}

// The same problem at the same place: a word of the user left it as it was.
bool SameProblems(const QList<FormImport::Name>& a, const QList<FormImport::Name>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const FormImport::Name& x, const FormImport::Name& y)
                      {
                          return x.problem == y.problem && x.text == y.text && x.line == y.line &&
                                 x.column == y.column && x.lines == y.lines;
                      });
}
} // namespace

// A table of the dialog read from its lists as the view asks for rows: a
// row costs nothing until it shows. The last column is the one chosen.
class FormImportDialog::ChoiceModel : public QAbstractTableModel
{
public:
    ChoiceModel(FormImportDialog& form, int columns) : QAbstractTableModel(&form), form_(form), columns_(columns) {}

    int ChoiceColumn() const { return columns_ - 1; }
    // The rows replaced by change; a drop-down list still open takes none of
    // the emptying of its items for the user's word.
    void Replace(const std::function<void()>& change)
    {
        beginResetModel();
        replacing_ = true;
        change();
        replacing_ = false;
        endResetModel();
    }
    void SetHeaders(const QStringList& headers)
    {
        headers_ = headers;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    // The drop-down list of a row: its name for a screen reader, its items.
    virtual void Fill(QComboBox* list, int row) const = 0;
    // Where the row's choice stands in its list; -1 when the list does not
    // hold it, which then shows the cell's text.
    virtual int Current(int row) const = 0;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : Rows(); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // A longer text than the column shows whole in its tooltip.
        if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() != ChoiceColumn()))
            return Cell(index.row(), index.column());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return headers_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
        return index.column() == ChoiceColumn() ? flags | Qt::ItemIsEditable : flags;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (replacing_ || role != Qt::EditRole || index.column() != ChoiceColumn() || index.row() >= rowCount())
            return false;
        Change(index.row(), value.toInt());
        Q_EMIT dataChanged(index, index);
        return true;
    }

protected:
    virtual int Rows() const = 0;
    virtual QString Cell(int row, int column) const = 0;
    virtual void Change(int row, int data) = 0;

    FormImportDialog& form_;

private:
    const int columns_;
    QStringList headers_;
    bool replacing_ = false;
};

// The columns of the form's file and what each holds.
class FormImportDialog::ColumnsModel : public ChoiceModel
{
public:
    explicit ColumnsModel(FormImportDialog& form) : ChoiceModel(form, 3) {}

    void Fill(QComboBox* holds, int row) const override
    {
        holds->setObjectName(QStringLiteral("HoldsCb%1").arg(row + 1));
        // A screen reader on Linux takes the choice as a drop-down's name,
        // and what it chooses from the description.
        holds->setAccessibleName(form_.language_.GetMessage(35570, {Cell(row, 0)}));
        holds->setAccessibleDescription(holds->accessibleName());
        holds->setModel(form_.holdsItems_);
    }
    int Current(int row) const override { return form_.HoldsIndex(row); }

protected:
    int Rows() const override { return form_.form_ ? form_.form_->ColumnCount() : 0; }
    QString Cell(int row, int column) const override { return form_.ColumnCell(row, column); }
    void Change(int row, int data) override { form_.ColumnChange(row, data); }
};

// The names to resolve, and whom each stands for.
class FormImportDialog::NamesModel : public ChoiceModel
{
public:
    explicit NamesModel(FormImportDialog& form) : ChoiceModel(form, 4) {}

    void Fill(QComboBox* standsFor, int row) const override
    {
        const FormImport::Name& name = form_.shown_.at(row);
        standsFor->setObjectName(QStringLiteral("StandsForCb%1").arg(row + 1));
        standsFor->setAccessibleName(form_.language_.GetMessage(35580, {name.text}));
        standsFor->setAccessibleDescription(standsFor->accessibleName());
        if (name.problem == FormImport::Problem::Unmatched)
            standsFor->setModel(form_.subjectItems_);
        else
            for (const Choice& choice : form_.Choices(name))
                standsFor->addItem(choice.text, choice.data);
    }
    int Current(int row) const override { return form_.ChoiceIndex(form_.shown_.at(row)); }

protected:
    int Rows() const override { return int(form_.shown_.size()); }
    QString Cell(int row, int column) const override { return form_.NameCell(row, column); }
    void Change(int row, int data) override { form_.NameChange(form_.shown_.at(row), data); }
};

// The drop-down list of the row being edited, and the look of one in every
// other row.
class FormImportDialog::ChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != Model(index)->ChoiceColumn())
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionComboBox box;
        box.initFrom(option.widget);
        box.rect = option.rect;
        box.state = (option.state & QStyle::State_Enabled) | QStyle::State_Active;
        box.currentText = index.data().toString();
        box.frame = true;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, option.widget);
        style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, option.widget);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.column() != Model(index)->ChoiceColumn())
            return nullptr;
        auto* list = new QComboBox(parent);
        Model(index)->Fill(list, index.row());
        // Each word of the user counts at once, as what it changes shows
        // while the list is still open.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list] { Q_EMIT const_cast<ChoiceDelegate*>(this)->commitData(list); });
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(Model(index)->Current(index.row()));
        // A guess the list does not hold stays visible, so that the refusal
        // it earns on import can be read against it here.
        if (list->currentIndex() < 0)
            list->setPlaceholderText(index.data().toString());
        list->setProperty(kGiven, list->currentIndex());
    }
    // Only a choice the user made is given to the import: leaving a list
    // as it showed changes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        if (list->currentIndex() < 0 || list->currentIndex() == list->property(kGiven).toInt())
            return;
        list->setProperty(kGiven, list->currentIndex());
        model->setData(index, list->currentData(), Qt::EditRole);
    }
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        editor->blockSignals(true);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    static constexpr const char* kGiven = "kcGiven";
    static const ChoiceModel* Model(const QModelIndex& index) { return static_cast<const ChoiceModel*>(index.model()); }
};

// A table as the keyboard and the mouse use it: the arrows go from row to
// row; F2, Space, F4, Alt+Down or a typed letter open the row's drop-down
// list, as does a click on it; Tab goes on out of the table, from the list
// too, its choice kept.
class FormImportDialog::ChoiceView : public QTableView
{
public:
    explicit ChoiceView(QWidget* parent) : QTableView(parent)
    {
        connect(this, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index)
                {
                    if (index.column() == ChoiceColumn() && QTableView::edit(index, AllEditTriggers, nullptr))
                        ShowPopup(index);
                });
    }

    using QTableView::edit;

protected:
    // Whichever cell of a row is current, the row's choice is what is edited.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        return QTableView::edit(index.siblingAtColumn(ChoiceColumn()), trigger, event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool alt = event->modifiers() & Qt::AltModifier;
        if (state() != EditingState && currentIndex().isValid() &&
            (event->key() == Qt::Key_F4 || (alt && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up))))
        {
            if (edit(currentIndex(), AllEditTriggers, nullptr))
                ShowPopup(currentIndex());
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
        if (next || previous)
            focusNextPrevChild(next);
    }

private:
    int ChoiceColumn() const { return model()->columnCount() - 1; }
    void ShowPopup(const QModelIndex& index)
    {
        if (auto* list = qobject_cast<QComboBox*>(indexWidget(index.siblingAtColumn(ChoiceColumn()))))
            list->showPopup();
    }
};

QTableView* FormImportDialog::MakeTable(QWidget* parent, const char* name, ChoiceModel* model)
{
    auto* table = new ChoiceView(parent);
    table->setObjectName(QLatin1String(name));
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // The arrows go from row to row; Tab goes on out of the table, where
    // moving from cell to cell it would come round to the first forever.
    table->setTabKeyNavigation(false);
    table->setModel(model);
    table->setItemDelegate(new ChoiceDelegate(table));
    // The current row shows; every way of opening its list is the view's.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                           QAbstractItemView::DoubleClicked);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A text longer than its column ends in an ellipsis rather than in half
    // a second line; it shows whole in its tooltip.
    table->setWordWrap(false);
    return table;
}

FormImportDialog::FormImportDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent,
                                   QWidget* centreOn)
    : DialogWidget(language, "FormFormImport", parent, centreOn), test_(test)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);

    fileGroup = new QGroupBox(this);
    fileGroup->setObjectName(QStringLiteral("FileGb"));
    auto* file = new QHBoxLayout(fileGroup);
    fileEdit = new QLineEdit(fileGroup);
    fileEdit->setObjectName(QStringLiteral("FileEd"));
    fileEdit->setReadOnly(true);
    chooseButton = new QPushButton(fileGroup);
    chooseButton->setObjectName(QStringLiteral("ChooseBt"));
    chooseButton->setAutoDefault(false);
    connect(chooseButton, &QPushButton::clicked, this, &FormImportDialog::ChooseButtonClick);
    file->addWidget(fileEdit, 1);
    file->addWidget(chooseButton);
    layout->addWidget(fileGroup);

    columnsGroup = new QGroupBox(this);
    columnsGroup->setObjectName(QStringLiteral("ColumnsGb"));
    auto* columns = new QVBoxLayout(columnsGroup);
    columnsModel_ = new ColumnsModel(*this);
    columnsGrid = MakeTable(columnsGroup, "ColumnsSg", columnsModel_);
    columns->addWidget(columnsGrid);
    layout->addWidget(columnsGroup, 3);

    namesGroup = new QGroupBox(this);
    namesGroup->setObjectName(QStringLiteral("NamesGb"));
    auto* names = new QVBoxLayout(namesGroup);
    namesModel_ = new NamesModel(*this);
    namesGrid = MakeTable(namesGroup, "NamesSg", namesModel_);
    names->addWidget(namesGrid);
    layout->addWidget(namesGroup, 2);

    AddButtonBand(layout, 45, QMargins(0, 10, 0, 10), 6, 75);
    holdsItems_ = new QStandardItemModel(this);
    subjectItems_ = new QStandardItemModel(this);
    resize(640, 560);
}

void FormImportDialog::FormShow()
{
    Messages::Handle(language_, "TFormFormImport::FormShow()",
                     [&]
                     {
                         form_.reset();
                         summary_.clear();
                         fileEdit->clear();
                         ViewTexts();
                         DrawColumns();
                         DrawNames();
                         chooseButton->setFocus();
                     });
}

void FormImportDialog::ViewTexts()
{
    setWindowTitle(language_.GetText(27860));
    fileGroup->setTitle(language_.GetText(27870));
    chooseButton->setText(language_.GetText(27880));
    columnsGroup->setTitle(language_.GetText(27900));
    columnsGrid->setAccessibleName(columnsGroup->title());
    columnsModel_->SetHeaders({language_.GetText(27910), language_.GetText(27920), language_.GetText(27930)});
    namesGroup->setTitle(language_.GetText(27970));
    namesGrid->setAccessibleName(namesGroup->title());
    namesModel_->SetHeaders(
        {language_.GetText(37281), language_.GetText(27975), language_.GetText(27980), language_.GetText(27985)});
    okButton->setText(language_.GetText(27994));
}

void FormImportDialog::ChooseButtonClick()
{
    Messages::Handle(language_, "TFormFormImport::ChooseBtClick()",
                     [&]
                     {
                         const QString path = openDialog_
                                                  ? openDialog_()
                                                  : QFileDialog::getOpenFileName(this, language_.GetText(27860),
                                                                                 QString(), language_.GetText(27890));
                         if (!path.isEmpty())
                             LoadFile(path);
                     });
}

FormImport::Progress FormImportDialog::ProgressOf(QProgressDialog& bar)
{
    bar.setWindowTitle(windowTitle());
    bar.setCancelButtonText(language_.GetText(36620));
    bar.setRange(0, 1000);
    bar.setMinimumDuration(400);
    bar.setWindowModality(Qt::WindowModal);
    bar.setAutoReset(false);
    return [&bar](qint64 done, qint64 total)
    {
        bar.setValue(int(done * 1000 / qMax<qint64>(total, 1)));
        return !bar.wasCanceled();
    };
}

void FormImportDialog::LoadFile(const QString& path)
{
    // Read in full before anything shown is replaced; a cancelled reading
    // keeps what was shown.
    QProgressDialog bar(language_.GetText(37289), QString(), 0, 0, this);
    std::unique_ptr<FormImport> form =
        FormImport::Read(FileReader::ReadAll(path), path, test_.subjects.List(), test_.choices, ProgressOf(bar));
    if (!form)
        return;
    form_ = std::move(form);
    fileEdit->setText(path);
    DrawColumns();
    DrawNames();
}

void FormImportDialog::DrawColumns()
{
    columnsGrid->setUpdatesEnabled(false);
    columnsModel_->Replace(
        [&]
        {
            // Every column's drop-down list shows these items, kept once.
            holdsItems_->clear();
            if (!form_)
                return;
            AddItem(holdsItems_, language_.GetText(27940), -1);
            AddItem(holdsItems_, language_.GetText(27950), 0);
            for (qint32 q = 1; q <= form_->Questions(); ++q)
                for (qint32 r = 1; r <= form_->Ranks(); ++r)
                    AddItem(holdsItems_, language_.GetMessage(27960, {q, r}), q * 100 + r);
        });
    columnsGrid->resizeColumnToContents(0);
    columnsGrid->setColumnWidth(0, qMin(columnsGrid->columnWidth(0), 220));
    columnsGrid->setColumnWidth(1, 160);
    columnsGrid->setUpdatesEnabled(true);
}

int FormImportDialog::HoldsIndex(qint32 column) const
{
    // The shared items: ignored, the respondent, then each question's answers in order.
    const int code = Code(form_->Columns().at(column));
    if (code <= 0)
        return code + 1;
    const qint32 question = code / 100;
    const qint32 rank = code % 100;
    if (question < 1 || question > form_->Questions() || rank < 1 || rank > form_->Ranks())
        return -1;
    return 2 + (question - 1) * form_->Ranks() + rank - 1;
}

QString FormImportDialog::ColumnCell(qint32 row, int column) const
{
    switch (column)
    {
    case 0:
        return QStringLiteral("%1. %2").arg(row + 1).arg(form_->Header().at(row));
    case 1:
        return form_->Sample(row);
    default:
    {
        const int index = HoldsIndex(row);
        if (index >= 0 && index < holdsItems_->rowCount())
            return holdsItems_->item(index)->text();
        // A guess beyond the test stays visible, so that the refusal it
        // earns on import can be read against it here.
        const int code = Code(form_->Columns().at(row));
        return language_.GetMessage(27960, {code / 100, code % 100});
    }
    }
}

void FormImportDialog::ColumnChange(qint32 column, int code)
{
    Messages::Handle(language_, "TFormFormImport::HoldsCbChange()",
                     [&]
                     {
                         form_->SetColumn(column, FromCode(code));
                         DrawNames();
                     });
}

void FormImportDialog::DrawNames()
{
    // The user who was choosing in a row's list goes on in the same row.
    const qint32 row = namesGrid->currentIndex().row();
    QWidget* focused = focusWidget();
    const bool choosing = focused && focused->parentWidget() == namesGrid->viewport();
    namesGrid->setUpdatesEnabled(false);
    namesModel_->Replace(
        [&]
        {
            shown_ = form_ ? form_->Problems() : QList<FormImport::Name>();
            subjectItems_->clear();
            AddItem(subjectItems_, language_.GetText(27992), FormImport::kNone);
            AddItem(subjectItems_, language_.GetText(27993), FormImport::kSkipRows);
            const SubjectList& list = test_.subjects.List();
            for (qint32 index = 0; index < list.GetSize(); ++index)
                AddItem(subjectItems_, Subject(index), index);
        });
    if (row >= 0 && row < shown_.size())
    {
        const QModelIndex index = namesModel_->index(row, namesModel_->ChoiceColumn());
        namesGrid->setCurrentIndex(index);
        if (choosing)
        {
            namesGrid->setFocus();
            namesGrid->edit(index);
        }
    }
    else if (choosing)
        namesGrid->setFocus();
    // The drop-down lists keep their room in either language; a longer
    // text shows whole in its tooltip.
    namesGrid->setColumnWidth(0, 140);
    namesGrid->setColumnWidth(1, 120);
    namesGrid->resizeColumnToContents(2);
    namesGrid->setColumnWidth(2, qMin(namesGrid->columnWidth(2), 150));
    namesGrid->setUpdatesEnabled(true);
}

QString FormImportDialog::Subject(qint32 index) const
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(test_.subjects.List().GetSelected(index).name.ToString(true));
}

QString FormImportDialog::NameCell(qint32 row, int column) const
{
    const FormImport::Name& name = shown_.at(row);
    switch (column)
    {
    case 0:
        if (name.problem != FormImport::Problem::Twice)
            return language_.GetMessage(37282, {name.line, name.respondent});
        else
        {
            QStringList lines;
            for (const qint32 line : name.lines)
                lines << QString::number(line);
            return language_.GetMessage(37283, {lines.join(QStringLiteral(", "))});
        }
    case 1:
        return name.text;
    case 2:
        switch (name.problem)
        {
        case FormImport::Problem::Unmatched:
            return language_.GetText(27990);
        case FormImport::Problem::Ambiguous:
            return language_.GetMessage(27991, {int(name.match.candidates.size())});
        case FormImport::Problem::Twice:
            return language_.GetMessage(37284, {int(name.lines.size())});
        }
        return {};
    default:
    {
        const int index = ChoiceIndex(name);
        if (name.problem == FormImport::Problem::Unmatched)
            return subjectItems_->item(index)->text();
        return Choices(name).value(index).text;
    }
    }
}

QList<FormImportDialog::Choice> FormImportDialog::Choices(const FormImport::Name& name) const
{
    QList<Choice> choices;
    switch (name.problem)
    {
    case FormImport::Problem::Unmatched:
        break;
    case FormImport::Problem::Ambiguous:
    {
        // The subjects the name fits come first; then the whole class.
        choices.append({language_.GetText(27992), FormImport::kNone});
        choices.append({language_.GetText(37288), FormImport::kSkipRows});
        for (const qint32 index : name.match.candidates)
            choices.append({Subject(index), index});
        const qint32 size = test_.subjects.List().GetSize();
        for (qint32 index = 0; index < size; ++index)
            if (!name.match.candidates.contains(index))
                choices.append({Subject(index), index});
        break;
    }
    case FormImport::Problem::Twice:
        choices.append({language_.GetText(37285), FormImport::kNone});
        choices.append({language_.GetText(37287), FormImport::kSkipRows});
        for (const qint32 line : name.lines)
            choices.append({language_.GetMessage(37286, {line}), line});
        break;
    }
    return choices;
}

int FormImportDialog::ChoiceIndex(const FormImport::Name& name) const
{
    const qint32 resolution = form_->Resolution(name);
    if (name.problem == FormImport::Problem::Unmatched)
    {
        // The shared items: the two choices of no subject, then the class in order.
        if (resolution == FormImport::kSkipRows)
            return 1;
        return resolution >= 0 && resolution + 2 < subjectItems_->rowCount() ? resolution + 2 : 0;
    }
    const QList<Choice> choices = Choices(name);
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].data == resolution)
            return i;
    return 0;
}

void FormImportDialog::NameChange(const FormImport::Name& name, int choice)
{
    Messages::Handle(language_, "TFormFormImport::StandsForCbChange()",
                     [&]
                     {
                         form_->Resolve(name, choice);
                         // A respondent named anew may have answered in another row too.
                         if (!SameProblems(form_->Problems(), shown_))
                             QMetaObject::invokeMethod(this, &FormImportDialog::DrawNames, Qt::QueuedConnection);
                     });
}

void FormImportDialog::OkButtonClick()
{
    bool imported = false;
    Messages::Handle(language_, "TFormFormImport::OkBbClick()",
                     [&]
                     {
                         if (!form_)
                             throw SocioError(27995);
                         QProgressDialog bar(language_.GetText(37290), QString(), 0, 0, this);
                         const FormImport::Plan plan = form_->Apply(test_.choices, ProgressOf(bar));
                         if (plan.cancelled)
                             return;
                         summary_ = form_->Summary(plan, language_);
                         imported = true;
                     });
    if (imported)
        accept();
}
