#include "figure_actions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>

#include "dialogs.h"
#include "figure_choice.h"
#include "form1.h"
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

// As the sheet's save dialog: Qt's own dialog adds ".csv" before it asks whether to replace the
// file, so the question is about the file that will be written.
QString AskSavePath(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent, FigureActions::tr("保存观测数据"));
  dialog.setObjectName(QStringLiteral("saveFiguresDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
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

}  // namespace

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

QByteArray FigureFileBytes(const FigureInputs& inputs) {
  std::string out = "\xEF\xBB\xBF";
  std::string row;
  for (int k = 0; k < fieldbook::kFigureColumnCount; ++k) {
    if (k > 0) {
      out += ',';
      row += ',';
    }
    out += fieldbook::kFigureColumns[static_cast<std::size_t>(k)];
    // The columns name the point first, then the coordinates and the angles as asked.
    const Input input =
        k == 0 ? Input::PointName : static_cast<Input>(k <= kCoordinateCount ? k - 1 : k);
    fieldbook::AppendCsvField(row, ValueOf(inputs, input).toStdString());
  }
  out += "\r\n" + row + "\r\n";
  return QByteArray::fromStdString(out);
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
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  window.AddFileActions({separator, open_, save_, rerun_});
  save_->setEnabled(false);
  rerun_->setEnabled(false);

  chooseOpenFile = [&window](const QString& folder) { return AskOpenPath(&window, folder); };
  chooseSaveFile = [&window](const QString& proposed) { return AskSavePath(&window, proposed); };
  chooseFigure = [&window](const QList<fieldbook::FigureRow>& rows) {
    return FigureChoice::Ask(&window, rows);
  };
}

void FigureActions::RunStarted() {
  for (QAction* action : {open_, save_, rerun_}) action->setEnabled(false);
}

void FigureActions::RunEnded(const EndedRun& record) {
  last_ = ConfirmedInputs(record);
  open_->setEnabled(true);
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
  if (path.isEmpty()) return;
  folder_ = QFileInfo(path).absolutePath();
  const QString shownPath = QDir::toNativeSeparators(path);
  fieldbook::FigureFile file;
  QString error;
  if (!file.Open(path, &error)) {
    Tell(tr("观测数据文件无法读取。\n\n%1\n\n%2").arg(shownPath, error));
    return;
  }
  QList<fieldbook::FigureRow> rows;
  for (fieldbook::FigureRow row; file.Next(row);) rows.append(row);
  if (!file.readError().isEmpty()) {
    Tell(tr("观测数据文件无法读完。\n\n%1\n\n%2").arg(shownPath, file.readError()));
    return;
  }
  if (rows.isEmpty()) {
    Tell(tr("观测数据文件中没有观测数据。\n\n%1").arg(shownPath));
    return;
  }
  // One figure and nothing else is computed at once; otherwise the operator chooses, and sees
  // which rows are no figure.
  if (rows.size() == 1 && !rows.constFirst().error) {
    Compute(rows.constFirst());
    return;
  }
  const int chosen = chooseFigure(rows);
  if (chosen < 0 || chosen >= rows.size() || rows[chosen].error) return;
  Compute(rows[chosen]);
}

void FigureActions::Compute(const fieldbook::FigureRow& row) {
  FigureScreen screen(host_.screen, FigureInputs{row.name, row.known, row.observed});
  host_.runWith(screen);
}

void FigureActions::Save() {
  if (!last_) return;
  const QString path = chooseSaveFile(QDir(Folder()).filePath(FiguresFileName(last_->pointName)));
  if (path.isEmpty()) return;
  folder_ = QFileInfo(path).absolutePath();
  const QByteArray bytes = FigureFileBytes(*last_);
  // Written beside the file and renamed over it once complete: a failure damages nothing.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
    return;
  }
  const QString error = file.errorString();
  file.cancelWriting();
  Tell(tr("观测数据未能保存，未写入任何文件。\n\n%1\n\n%2")
           .arg(QDir::toNativeSeparators(path), error));
}

void FigureActions::Rerun() {
  if (!last_) return;
  RerunScreen screen(host_, *last_);
  host_.runWith(screen);
}

}  // namespace velmora::ui
