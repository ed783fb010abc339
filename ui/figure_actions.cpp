#include "figure_actions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <array>

#include "dialogs.h"
#include "figure_choice.h"
#include "figure_file_writer.h"
#include "form1.h"
#include "program_settings.h"
#include "prompt_protocol.h"
#include "run_screen.h"
#include "sheet_file.h"

namespace velmora::ui {

namespace {

QString ValueOf(const FigureInputs& inputs, Input input) {
  if (input == Input::PointName) return inputs.pointName;
  const std::string& text = IsAngle(input)
                                ? inputs.observed[static_cast<std::size_t>(AngleNumber(input))]
                                : inputs.known.*kCoordinateTexts[static_cast<int>(input)];
  return QString::fromStdString(text);
}

// The screen of a figure from a file: each value prompt is answered with the figure's value and
// its confirmation accepted, without a prompt shown, since nothing was typed; the fields, the
// messages and the end of prompting are the window's.
class FigureScreen final : public RunScreen {
 public:
  FigureScreen(RunScreen& window, FigureInputs inputs)
      : window_(window), inputs_(std::move(inputs)) {}

  QString AskInput(const QString& /*prompt*/, Input input,
                   const std::optional<QString>& confirming) override {
    // The empty answer accepts a confirmation.
    return confirming ? QString() : ValueOf(inputs_, input);
  }
  void FinishPrompting() override { window_.FinishPrompting(); }
  void SetField(const Field& field, const QString& text) override { window_.SetField(field, text); }
  void ShowFailure(const QString& message) override { window_.ShowFailure(message); }

 private:
  RunScreen& window_;
  FigureInputs inputs_;
};

// The window's own screen, with each prompt for a value holding the last run's value.
class RerunScreen final : public RunScreen {
 public:
  RerunScreen(const FigureHost& host, FigureInputs last) : host_(host), last_(std::move(last)) {}

  QString AskInput(const QString& prompt, Input input,
                   const std::optional<QString>& confirming) override {
    // Only the first prompt for a value holds the last run's: a correction asks for another.
    bool& asked = asked_.at(static_cast<std::size_t>(input));
    if (!confirming && !asked) host_.dialogs().ProposeAnswer(ValueOf(last_, input));
    asked = asked || !confirming;
    return host_.screen.AskInput(prompt, input, confirming);
  }
  void FinishPrompting() override { host_.screen.FinishPrompting(); }
  void SetField(const Field& field, const QString& text) override {
    host_.screen.SetField(field, text);
  }
  void ShowFailure(const QString& message) override { host_.screen.ShowFailure(message); }

 private:
  const FigureHost& host_;
  FigureInputs last_;
  std::array<bool, kInputCount> asked_{};  // whether each input's value was asked for yet
};

QString AskOpenPath(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, FigureActions::tr("打开观测数据"), folder);
  dialog.setObjectName(QStringLiteral("openFiguresDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({FigureActions::tr("观测数据 (*.csv)"), FigureActions::tr("所有文件 (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

// As the sheet's save dialog, Qt's own adds ".csv"; whether to replace a file is asked after it,
// since the figure's own file is not replaced but has the figure's row put back.
QString AskSavePath(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent, FigureActions::tr("保存观测数据"));
  dialog.setObjectName(QStringLiteral("saveFiguresDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(FigureActions::tr("观测数据 (*.csv)"));
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  const QFileInfo file(proposed);
  dialog.setDirectory(file.absolutePath());
  dialog.selectFile(file.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

// The point name made a usable file name, as the sheet's, with ".csv" in place of its date and
// ".pdf".
QString FiguresFileName(const QString& pointName) {
  const QDate date = QDate::currentDate();
  const qsizetype tail = 1 + date.toString(QStringLiteral("yyyy-MM-dd")).size() + 4;
  return SheetFileName(pointName, date).chopped(tail) + QStringLiteral(".csv");
}

bool AskReplace(QWidget* parent, const QString& path) {
  return QMessageBox::question(
             parent, FigureActions::tr("保存观测数据"),
             FigureActions::tr("%1 已存在。\n要替换它吗？其中原有的观测数据将全部丢失。")
                 .arg(QDir::toNativeSeparators(path)),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool SameFile(const QString& one, const QString& other) {
  const QString canonical = QFileInfo(one).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

// The inputs as the row of a file, with the remarks of the row they were read from.
fieldbook::FigureRow RowOf(const FigureInputs& inputs, const std::optional<FigureSource>& source) {
  fieldbook::FigureRow row;
  row.name = inputs.pointName;
  row.known = inputs.known;
  row.observed = inputs.observed;
  if (source) {
    row.line = source->line;
    row.extra = source->extra;
  }
  return row;
}

const QString kRecentSetting = QStringLiteral("Files/Recent");
constexpr int kRecentCount = 8;

}  // namespace

QStringList RecentFiles() {
  return ProgramSettings().value(kRecentSetting).toStringList().mid(0, kRecentCount);
}

std::optional<FigureInputs> ConfirmedInputs(const EndedRun& record) {
  // The coordinates and the name are asked before the angles: all angles entered, all confirmed.
  if (record.report.angles.size() < static_cast<std::size_t>(kAngleCount)) return std::nullopt;
  FigureInputs inputs{record.pointName, record.report.known, {}};
  for (int i = 1; i <= kAngleCount; ++i) {
    inputs.observed[static_cast<std::size_t>(i)] =
        record.report.angles[static_cast<std::size_t>(i - 1)].observed;
  }
  return inputs;
}

FigureActions::FigureActions(FigureHost host) : QObject(&host.window), host_(std::move(host)) {
  setObjectName(QStringLiteral("figureActions"));
  Form1& window = host_.window;
  const auto make = [this, &window](const QString& text, const QKeySequence& keys,
                                    void (FigureActions::*slot)()) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  open_ = make(tr("打开观测数据…"), QKeySequence(QStringLiteral("Ctrl+O")), &FigureActions::Open);
  save_ = make(tr("保存观测数据…"), QKeySequence(QStringLiteral("Ctrl+S")), &FigureActions::Save);
  rerun_ = make(tr("以上次数据重算"), QKeySequence(Qt::Key_F5), &FigureActions::Rerun);
  recent_ = new QMenu(tr("最近打开"), &window);
  recent_->setObjectName(QStringLiteral("recentMenu"));
  connect(recent_, &QMenu::aboutToShow, this, &FigureActions::ShowRecent);
  ShowRecent();
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  window.AddFileActions({separator, open_, recent_->menuAction(), save_, rerun_});
  save_->setEnabled(false);
  rerun_->setEnabled(false);
  connect(&window, &Form1::fileDropped, this, [this](const QString& path) {
    if (open_->isEnabled()) OpenPath(path);
  });

  chooseOpenFile = [&window](const QString& folder) { return AskOpenPath(&window, folder); };
  chooseSaveFile = [&window](const QString& proposed) { return AskSavePath(&window, proposed); };
  chooseFigure = [&window](const FigureIndex& rows) { return FigureChoice::Ask(&window, rows); };
  confirmReplace = [&window](const QString& path) { return AskReplace(&window, path); };
}

void FigureActions::RunStarted() {
  for (QAction* action : {open_, recent_->menuAction(), save_, rerun_}) action->setEnabled(false);
}

void FigureActions::RunEnded(const EndedRun& record) {
  last_ = ConfirmedInputs(record);
  // A typed figure has no file; one read from a file, or run again from it, keeps its own.
  source_ = last_ ? running_ : std::nullopt;
  ShowAvailability();
}

void FigureActions::ShowAvailability() {
  // An abandoned run leaves the last one's inputs as they were, and so their actions.
  open_->setEnabled(true);
  recent_->menuAction()->setEnabled(true);
  save_->setEnabled(last_.has_value());
  rerun_->setEnabled(last_.has_value());
}

QString FigureActions::Folder() const {
  if (!folder_.isEmpty()) return folder_;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void FigureActions::Tell(const QString& message) {
  host_.dialogs().ShowMessage(message);
}

void FigureActions::Open() {
  const QString path = chooseOpenFile(Folder());
  if (!path.isEmpty()) OpenPath(path);
}

void FigureActions::OpenPath(const QString& path) {
  folder_ = QFileInfo(path).absolutePath();
  const QString shownPath = QDir::toNativeSeparators(path);
  fieldbook::FigureFile file;
  QString error;
  if (!file.Open(path, &error)) {
    Tell(tr("观测数据文件无法读取。\n\n%1\n\n%2").arg(shownPath, error));
    return;
  }
  // Only each row's line and name are kept; the chosen row is read again.
  FigureIndex rows;
  std::optional<fieldbook::FigureRow> first;
  const Reading reading = ReadRows(
      &host_.window, file,
      [&](fieldbook::FigureRow& row) {
        if (!first) first = row;
        rows.Add(row);
        return true;
      },
      progressAfterMs);
  if (reading == Reading::Cancelled) return;
  if (!file.readError().isEmpty()) {
    Tell(tr("观测数据文件无法读完。\n\n%1\n\n%2").arg(shownPath, file.readError()));
    return;
  }
  if (rows.size() == 0) {
    Tell(tr("观测数据文件中没有观测数据。\n\n%1").arg(shownPath));
    return;
  }
  Remember(path);
  const FigureSource source{QFileInfo(path).absoluteFilePath(), 0, {}, file.extraColumns(), {}};
  // One figure and nothing else is computed at once; otherwise the operator chooses, and sees
  // which rows are no figure.
  if (rows.size() == 1 && !rows.fault(0)) {
    Compute(*first, source);
    return;
  }
  const int chosen = chooseFigure(rows);
  if (chosen < 0 || chosen >= rows.size() || rows.fault(chosen)) return;
  std::optional<fieldbook::FigureRow> figure;
  fieldbook::FigureFile again;
  if (again.Open(path, &error)) {
    ReadRows(
        &host_.window, again,
        [&](fieldbook::FigureRow& row) {
          if (row.line != rows.line(chosen)) return true;
          if (!row.error && row.name == rows.text(chosen)) figure = row;
          return false;
        },
        progressAfterMs);
  }
  if (!figure) {
    Tell(tr("观测数据文件在读取之后已被改动，请重新打开。\n\n%1").arg(shownPath));
    return;
  }
  Compute(*figure, source);
}

void FigureActions::Compute(const fieldbook::FigureRow& row, FigureSource source) {
  source.line = row.line;
  source.nameInFile = row.name;
  source.extra = row.extra;
  running_ = std::move(source);
  FigureScreen screen(host_.screen, FigureInputs{row.name, row.known, row.observed});
  host_.runWith(screen);
  running_.reset();
}

void FigureActions::Save() {
  if (!last_) return;
  QString path =
      source_ ? source_->path : QDir(Folder()).filePath(FiguresFileName(last_->pointName));
  // The figure's own file has its row put back; another file is replaced only when the operator
  // says so, else the dialog comes again.
  const auto own = [this](const QString& chosen) {
    return source_ && SameFile(chosen, source_->path);
  };
  do {
    path = chooseSaveFile(path);
    if (path.isEmpty()) return;
  } while (!own(path) && QFileInfo::exists(path) && !confirmReplace(path));
  folder_ = QFileInfo(path).absolutePath();
  QString error;
  if (own(path)) {
    if (fieldbook::UpdateFigureRow(path, RowOf(*last_, source_), source_->nameInFile, &error)) {
      source_->nameInFile = last_->pointName;
      return;
    }
  } else if (SaveNew(path, &error)) {
    return;
  }
  Tell(tr("观测数据未能保存，未写入任何文件。\n\n%1\n\n%2")
           .arg(QDir::toNativeSeparators(path), error));
}

bool FigureActions::SaveNew(const QString& path, QString* error) {
  // The remarks go with the figure, under their columns' names.
  const QByteArray bytes = fieldbook::NewFigureFile(RowOf(*last_, source_),
                                                    source_ ? source_->extraNames : QStringList());
  if (!fieldbook::WriteWholeFile(path, bytes, error)) return false;
  const QStringList extraNames = source_ ? source_->extraNames : QStringList();
  const QStringList extra = source_ ? source_->extra : QStringList();
  // The file's header is line 1, the figure line 2.
  source_ =
      FigureSource{QFileInfo(path).absoluteFilePath(), 2, last_->pointName, extraNames, extra};
  return true;
}

void FigureActions::Remember(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentFiles();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  ProgramSettings().setValue(kRecentSetting, recent.mid(0, kRecentCount));
}

void FigureActions::ShowRecent() {
  recent_->clear();
  const QStringList recent = RecentFiles();
  for (qsizetype i = 0; i < recent.size(); ++i) {
    // Numbered for the keyboard; the name's own ampersands are not mnemonics.
    const QString name = QFileInfo(recent[i]).fileName().replace(u'&', QStringLiteral("&&"));
    QAction* action = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(QDir::toNativeSeparators(recent[i]));
    action->setStatusTip(action->toolTip());
    const QString path = recent[i];
    connect(action, &QAction::triggered, this, [this, path] { OpenPath(path); });
  }
  if (recent.isEmpty()) recent_->addAction(tr("（无）"))->setEnabled(false);
}

void FigureActions::Rerun() {
  if (!last_) return;
  running_ = source_;  // the same figure, from the same file
  RerunScreen screen(host_, *last_);
  host_.runWith(screen);
  running_.reset();
}

}  // namespace velmora::ui
