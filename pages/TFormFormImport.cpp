#include "pages/TFormFormImport.h"
#include "kit/DMessages.h"

#include "document/DTest.h"
#include "lang/DLanguage.h"
#include "model/DCsvReader.h"
#include "model/DFileReader.h"
#include "model/EError.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// A column's role as one number for a combo box item: -1 ignored, 0 the
// respondent, question x 100 + rank an answer.
int Code(const DFormImport::Column& column)
{
    switch (column.role)
    {
    case DFormImport::Role::Ignored:
        return -1;
    case DFormImport::Role::Respondent:
        return 0;
    default:
        return column.question * 100 + column.rank;
    }
}

DFormImport::Column FromCode(int code)
{
    if (code < 0)
        return {};
    if (code == 0)
        return {DFormImport::Role::Respondent, 0, 0};
    return {DFormImport::Role::Answer, code / 100, code % 100};
}

void SetUpGrid(QTableView* grid, const char* name)
{
    grid->setObjectName(QLatin1String(name));
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The arrows go from cell to cell; Tab goes to the drop-down lists of
    // the rows, one after the other, and then on out of the grid, where
    // moving from cell to cell it would come round to the first forever.
    grid->setTabKeyNavigation(false);
}

QTableWidget* MakeGrid(QWidget* parent, const char* name, int columns)
{
    auto* grid = new QTableWidget(parent);
    SetUpGrid(grid, name);
    grid->setColumnCount(columns);
    return grid;
}

// A drop-down list whose size is given: thousands of lists that share their
// items need not each measure every item's text to size themselves.
class TSizedCombo : public QComboBox
{
public:
    TSizedCombo(QWidget* parent, QSize size) : QComboBox(parent), size_(size) {}
    QSize sizeHint() const override { return size_.isValid() ? size_ : QComboBox::sizeHint(); }
    QSize minimumSizeHint() const override { return size_.isValid() ? size_ : QComboBox::minimumSizeHint(); }

private:
    QSize size_;
};

// The size of a drop-down list of the shared items, measured once.
QSize SizeOf(QStandardItemModel* items, QWidget* parent)
{
    QComboBox sample(parent);
    sample.setModel(items);
    return sample.sizeHint();
}

QTableWidgetItem* TextItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

void AddItem(QStandardItemModel* items, const QString& text, int data)
{
    auto* item = new QStandardItem(text);
    item->setData(data, Qt::UserRole);
    items->appendRow(item);
}

// Empties a grid whose drop-down lists may outlive it for a while: they
// must not take the emptying of their shared items for the user's choice.
void Empty(QTableWidget* grid)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        if (QWidget* combo = grid->cellWidget(row, grid->columnCount() - 1))
            combo->blockSignals(true);
    grid->setRowCount(0);
}

// The same problem at the same place: a word of the user left it as it was.
bool SameProblems(const QList<DFormImport::Name>& a, const QList<DFormImport::Name>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const DFormImport::Name& x, const DFormImport::Name& y)
                      {
                          return x.problem == y.problem && x.text == y.text && x.line == y.line &&
                                 x.column == y.column && x.lines == y.lines;
                      });
}
} // namespace

// The names to resolve, read from the dialog's list as the view asks for
// them: a row costs nothing until it shows.
class TFormFormImport::TNamesModel : public QAbstractTableModel
{
public:
    static constexpr int kChoiceColumn = 3;

    explicit TNamesModel(TFormFormImport& form) : QAbstractTableModel(&form), form_(form) {}

    // The list replaced by change; a drop-down list still open takes none of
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

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(form_.shown_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // A longer text than the column shows whole in its tooltip.
        if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && index.column() != kChoiceColumn))
            return form_.NameCell(index.row(), index.column());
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
        return index.column() == kChoiceColumn ? flags | Qt::ItemIsEditable : flags;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (replacing_ || role != Qt::EditRole || index.column() != kChoiceColumn || index.row() >= rowCount())
            return false;
        form_.NameChange(form_.shown_.at(index.row()), value.toInt());
        Q_EMIT dataChanged(index, index);
        return true;
    }

private:
    TFormFormImport& form_;
    QStringList headers_;
    bool replacing_ = false;
};

// The drop-down list of the row being edited, and the look of one in every
// other row.
class TFormFormImport::TNamesDelegate : public QStyledItemDelegate
{
public:
    explicit TNamesDelegate(TFormFormImport& form) : QStyledItemDelegate(&form), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != TNamesModel::kChoiceColumn)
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
        if (index.column() != TNamesModel::kChoiceColumn)
            return nullptr;
        const DFormImport::Name& name = form_.shown_.at(index.row());
        auto* standsFor = new QComboBox(parent);
        standsFor->setObjectName(QStringLiteral("StandsForCb%1").arg(index.row() + 1));
        standsFor->setAccessibleName(form_.language_.GetMsg(35580, {name.text}));
        standsFor->setAccessibleDescription(standsFor->accessibleName());
        if (name.problem == DFormImport::Problem::Unmatched)
            standsFor->setModel(form_.subjectItems_);
        else
            for (const Choice& choice : form_.Choices(name))
                standsFor->addItem(choice.text, choice.data);
        // Each word of the user counts at once, as the names it changes
        // show while the list is still open.
        connect(standsFor, &QComboBox::currentIndexChanged, this,
                [this, standsFor] { Q_EMIT const_cast<TNamesDelegate*>(this)->commitData(standsFor); });
        return standsFor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* standsFor = static_cast<QComboBox*>(editor);
        const QSignalBlocker blocker(standsFor);
        standsFor->setCurrentIndex(form_.ChoiceIndex(form_.shown_.at(index.row())));
        standsFor->setProperty(kGiven, standsFor->currentIndex());
    }
    // Only a choice the user made is given to the import: leaving a list
    // as it showed changes nothing.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* standsFor = static_cast<QComboBox*>(editor);
        if (standsFor->currentIndex() < 0 || standsFor->currentIndex() == standsFor->property(kGiven).toInt())
            return;
        standsFor->setProperty(kGiven, standsFor->currentIndex());
        model->setData(index, standsFor->currentData(), Qt::EditRole);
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
    TFormFormImport& form_;
};

// The grid of names as the keyboard and the mouse use it: the arrows go from
// row to row; F2, Space, F4, Alt+Down or a typed letter open the row's
// drop-down list, as does a click on it; Tab goes on out of the grid, from
// the list too, its choice kept.
class TFormFormImport::TNamesView : public QTableView
{
public:
    explicit TNamesView(QWidget* parent) : QTableView(parent)
    {
        connect(this, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index)
                {
                    if (index.column() == TNamesModel::kChoiceColumn &&
                        QTableView::edit(index, AllEditTriggers, nullptr))
                        ShowPopup(index);
                });
    }

    using QTableView::edit;

protected:
    // Whichever cell of a row is current, the row's choice is what is edited.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        return QTableView::edit(index.siblingAtColumn(TNamesModel::kChoiceColumn), trigger, event);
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
    void ShowPopup(const QModelIndex& index)
    {
        if (auto* standsFor = qobject_cast<QComboBox*>(indexWidget(index.siblingAtColumn(TNamesModel::kChoiceColumn))))
            standsFor->showPopup();
    }
};

TFormFormImport::TFormFormImport(DTest& test, DLanguage& language, QWidget* parent, QWidget* centreOn)
    : TFormDialog(language, "FormFormImport", parent, centreOn), test_(test)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 0);

    FileGb = new QGroupBox(this);
    FileGb->setObjectName(QStringLiteral("FileGb"));
    auto* file = new QHBoxLayout(FileGb);
    FileEd = new QLineEdit(FileGb);
    FileEd->setObjectName(QStringLiteral("FileEd"));
    FileEd->setReadOnly(true);
    ChooseBt = new QPushButton(FileGb);
    ChooseBt->setObjectName(QStringLiteral("ChooseBt"));
    ChooseBt->setAutoDefault(false);
    connect(ChooseBt, &QPushButton::clicked, this, &TFormFormImport::ChooseBtClick);
    file->addWidget(FileEd, 1);
    file->addWidget(ChooseBt);
    layout->addWidget(FileGb);

    ColumnsGb = new QGroupBox(this);
    ColumnsGb->setObjectName(QStringLiteral("ColumnsGb"));
    auto* columns = new QVBoxLayout(ColumnsGb);
    ColumnsSg = MakeGrid(ColumnsGb, "ColumnsSg", 3);
    columns->addWidget(ColumnsSg);
    layout->addWidget(ColumnsGb, 3);

    NamesGb = new QGroupBox(this);
    NamesGb->setObjectName(QStringLiteral("NamesGb"));
    auto* names = new QVBoxLayout(NamesGb);
    namesModel_ = new TNamesModel(*this);
    NamesSg = new TNamesView(NamesGb);
    SetUpGrid(NamesSg, "NamesSg");
    NamesSg->setModel(namesModel_);
    NamesSg->setItemDelegate(new TNamesDelegate(*this));
    // The current row shows; every way of opening its list is the view's.
    NamesSg->setSelectionMode(QAbstractItemView::SingleSelection);
    NamesSg->setSelectionBehavior(QAbstractItemView::SelectRows);
    NamesSg->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::DoubleClicked);
    NamesSg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A text longer than its column ends in an ellipsis rather than in half
    // a second line; it shows whole in its tooltip.
    NamesSg->setWordWrap(false);
    names->addWidget(NamesSg);
    layout->addWidget(NamesGb, 2);

    AddButtonBand(layout, 45, QMargins(0, 10, 0, 10), 6, 75);
    holdsItems_ = new QStandardItemModel(this);
    subjectItems_ = new QStandardItemModel(this);
    resize(640, 560);
}

void TFormFormImport::FormShow()
{
    DMessages::Handle(language_, "TFormFormImport::FormShow()",
                      [&]
                      {
                          form_.reset();
                          summary_.clear();
                          FileEd->clear();
                          ViewTexts();
                          DrawColumns();
                          DrawNames();
                          ChooseBt->setFocus();
                      });
}

void TFormFormImport::ViewTexts()
{
    setWindowTitle(language_.GetStr(27860));
    FileGb->setTitle(language_.GetStr(27870));
    ChooseBt->setText(language_.GetStr(27880));
    ColumnsGb->setTitle(language_.GetStr(27900));
    ColumnsSg->setAccessibleName(ColumnsGb->title());
    ColumnsSg->setHorizontalHeaderLabels({language_.GetStr(27910), language_.GetStr(27920), language_.GetStr(27930)});
    NamesGb->setTitle(language_.GetStr(27970));
    NamesSg->setAccessibleName(NamesGb->title());
    namesModel_->SetHeaders(
        {language_.GetStr(37281), language_.GetStr(27975), language_.GetStr(27980), language_.GetStr(27985)});
    OkBb->setText(language_.GetStr(27994));
}

void TFormFormImport::ChooseBtClick()
{
    DMessages::Handle(language_, "TFormFormImport::ChooseBtClick()",
                      [&]
                      {
                          const QString path = openDialog_
                                                   ? openDialog_()
                                                   : QFileDialog::getOpenFileName(this, language_.GetStr(27860),
                                                                                  QString(), language_.GetStr(27890));
                          if (!path.isEmpty())
                              LoadFile(path);
                      });
}

DFormImport::Progress TFormFormImport::ProgressOf(QProgressDialog& bar)
{
    bar.setWindowTitle(windowTitle());
    bar.setCancelButtonText(language_.GetStr(36620));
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

void TFormFormImport::LoadFile(const QString& path)
{
    // Read in full before anything shown is replaced; a cancelled reading
    // keeps what was shown.
    QProgressDialog bar(language_.GetStr(37289), QString(), 0, 0, this);
    std::unique_ptr<DFormImport> form =
        DFormImport::Read(DFileReader::ReadAll(path), path, test_.subj.List(), test_.desi, ProgressOf(bar));
    if (!form)
        return;
    form_ = std::move(form);
    FileEd->setText(path);
    DrawColumns();
    DrawNames();
}

void TFormFormImport::DrawColumns()
{
    // Thousands of columns each get a drop-down list: its items are one
    // list shared by all, its rows made in one go.
    ColumnsSg->setUpdatesEnabled(false);
    Empty(ColumnsSg);
    ColumnsSg->setRowCount(form_ ? form_->ColumnCount() : 0);
    holdsItems_->clear();
    if (!form_)
    {
        ColumnsSg->setUpdatesEnabled(true);
        return;
    }
    AddItem(holdsItems_, language_.GetStr(27940), -1);
    AddItem(holdsItems_, language_.GetStr(27950), 0);
    for (qint32 q = 1; q <= form_->Questions(); ++q)
        for (qint32 r = 1; r <= form_->Ranks(); ++r)
            AddItem(holdsItems_, language_.GetMsg(27960, {q, r}), q * 100 + r);
    const QSize size = SizeOf(holdsItems_, ColumnsSg);
    QWidget* before = ColumnsSg;
    for (qint32 c = 0; c < form_->ColumnCount(); ++c)
    {
        const QString column = QStringLiteral("%1. %2").arg(c + 1).arg(form_->Header().at(c));
        ColumnsSg->setItem(c, 0, TextItem(column));
        ColumnsSg->setItem(c, 1, TextItem(form_->Sample(c)));
        auto* holds = new TSizedCombo(ColumnsSg, size);
        holds->setObjectName(QStringLiteral("HoldsCb%1").arg(c + 1));
        // A screen reader on Linux takes the choice as a drop-down's name,
        // and what it chooses from the description.
        holds->setAccessibleName(language_.GetMsg(35570, {column}));
        holds->setAccessibleDescription(holds->accessibleName());
        holds->setModel(holdsItems_);
        const int code = Code(form_->Columns().at(c));
        holds->setCurrentIndex(holds->findData(code));
        // A guess beyond the test stays visible, so that the refusal it
        // earns on import can be read against it here.
        if (holds->currentIndex() < 0)
            holds->setPlaceholderText(language_.GetMsg(27960, {code / 100, code % 100}));
        connect(holds, &QComboBox::currentIndexChanged, this,
                [this, holds, c]
                {
                    DMessages::Handle(language_, "TFormFormImport::HoldsCbChange()",
                                      [&]
                                      {
                                          form_->SetColumn(c, FromCode(holds->currentData().toInt()));
                                          DrawNames();
                                      });
                });
        ColumnsSg->setCellWidget(c, 2, holds);
        setTabOrder(before, holds);
        before = holds;
    }
    ColumnsSg->resizeColumnToContents(0);
    ColumnsSg->setColumnWidth(0, qMin(ColumnsSg->columnWidth(0), 220));
    ColumnsSg->setColumnWidth(1, 160);
    ColumnsSg->setUpdatesEnabled(true);
}

void TFormFormImport::DrawNames()
{
    // The user who was choosing in a row's list goes on in the same row.
    const qint32 row = NamesSg->currentIndex().row();
    QWidget* focused = focusWidget();
    const bool choosing = focused && focused->parentWidget() == NamesSg->viewport();
    NamesSg->setUpdatesEnabled(false);
    namesModel_->Replace(
        [&]
        {
            shown_ = form_ ? form_->Problems() : QList<DFormImport::Name>();
            subjectItems_->clear();
            AddItem(subjectItems_, language_.GetStr(27992), DFormImport::kNone);
            AddItem(subjectItems_, language_.GetStr(27993), DFormImport::kSkipRows);
            const DSubjList& list = test_.subj.List();
            for (qint32 index = 0; index < list.GetSize(); ++index)
                AddItem(subjectItems_, Subject(index), index);
        });
    if (row >= 0 && row < shown_.size())
    {
        const QModelIndex index = namesModel_->index(row, TNamesModel::kChoiceColumn);
        NamesSg->setCurrentIndex(index);
        if (choosing)
        {
            NamesSg->setFocus();
            NamesSg->edit(index);
        }
    }
    else if (choosing)
        NamesSg->setFocus();
    // The drop-down lists keep their room in either language; a longer
    // text shows whole in its tooltip.
    NamesSg->setColumnWidth(0, 140);
    NamesSg->setColumnWidth(1, 120);
    NamesSg->resizeColumnToContents(2);
    NamesSg->setColumnWidth(2, qMin(NamesSg->columnWidth(2), 150));
    NamesSg->setUpdatesEnabled(true);
}

QString TFormFormImport::Subject(qint32 index) const
{
    return QStringLiteral("%1. %2").arg(index + 1).arg(test_.subj.List().GetSelected(index).appe.ToString(true));
}

QString TFormFormImport::NameCell(qint32 row, int column) const
{
    const DFormImport::Name& name = shown_.at(row);
    switch (column)
    {
    case 0:
        if (name.problem != DFormImport::Problem::Twice)
            return language_.GetMsg(37282, {name.line, name.respondent});
        else
        {
            QStringList lines;
            for (const qint32 line : name.lines)
                lines << QString::number(line);
            return language_.GetMsg(37283, {lines.join(QStringLiteral(", "))});
        }
    case 1:
        return name.text;
    case 2:
        switch (name.problem)
        {
        case DFormImport::Problem::Unmatched:
            return language_.GetStr(27990);
        case DFormImport::Problem::Ambiguous:
            return language_.GetMsg(27991, {int(name.match.candidates.size())});
        case DFormImport::Problem::Twice:
            return language_.GetMsg(37284, {int(name.lines.size())});
        }
        return {};
    default:
    {
        const int index = ChoiceIndex(name);
        if (name.problem == DFormImport::Problem::Unmatched)
            return subjectItems_->item(index)->text();
        return Choices(name).value(index).text;
    }
    }
}

QList<TFormFormImport::Choice> TFormFormImport::Choices(const DFormImport::Name& name) const
{
    QList<Choice> choices;
    switch (name.problem)
    {
    case DFormImport::Problem::Unmatched:
        break;
    case DFormImport::Problem::Ambiguous:
    {
        // The subjects the name fits come first; then the whole class.
        choices.append({language_.GetStr(27992), DFormImport::kNone});
        choices.append({language_.GetStr(37288), DFormImport::kSkipRows});
        for (const qint32 index : name.match.candidates)
            choices.append({Subject(index), index});
        const qint32 size = test_.subj.List().GetSize();
        for (qint32 index = 0; index < size; ++index)
            if (!name.match.candidates.contains(index))
                choices.append({Subject(index), index});
        break;
    }
    case DFormImport::Problem::Twice:
        choices.append({language_.GetStr(37285), DFormImport::kNone});
        choices.append({language_.GetStr(37287), DFormImport::kSkipRows});
        for (const qint32 line : name.lines)
            choices.append({language_.GetMsg(37286, {line}), line});
        break;
    }
    return choices;
}

int TFormFormImport::ChoiceIndex(const DFormImport::Name& name) const
{
    const qint32 resolution = form_->Resolution(name);
    if (name.problem == DFormImport::Problem::Unmatched)
    {
        // The shared items: the two choices of no subject, then the class in order.
        if (resolution == DFormImport::kSkipRows)
            return 1;
        return resolution >= 0 && resolution + 2 < subjectItems_->rowCount() ? resolution + 2 : 0;
    }
    const QList<Choice> choices = Choices(name);
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i].data == resolution)
            return i;
    return 0;
}

void TFormFormImport::NameChange(const DFormImport::Name& name, int choice)
{
    DMessages::Handle(language_, "TFormFormImport::StandsForCbChange()",
                      [&]
                      {
                          form_->Resolve(name, choice);
                          // A respondent named anew may have answered in another row too.
                          if (!SameProblems(form_->Problems(), shown_))
                              QMetaObject::invokeMethod(this, &TFormFormImport::DrawNames, Qt::QueuedConnection);
                      });
}

void TFormFormImport::OkBbClick()
{
    bool imported = false;
    DMessages::Handle(language_, "TFormFormImport::OkBbClick()",
                      [&]
                      {
                          if (!form_)
                              throw EError(27995);
                          QProgressDialog bar(language_.GetStr(37290), QString(), 0, 0, this);
                          const DFormImport::Plan plan = form_->Apply(test_.desi, ProgressOf(bar));
                          if (plan.cancelled)
                              return;
                          summary_ = form_->Summary(plan, language_);
                          imported = true;
                      });
    if (imported)
        accept();
}
