// A company on the server worked by the `pellora` commands: the demo creates it there, every
// other command reaches it through its configuration file, and it reads as the file demo does.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/pellora_process.h"
#include "tests/company_database.h"
#include "tests/company_snapshot.h"
#include "tests/plain_number.h"
#include "tests/postgres/pg_rows.h"
#include "tests/shared_postgres_cluster.h"
#include "tests/temp_folder.h"

namespace pellora::app {
namespace {

using testing::PostgresCluster;
using testing::SharedCluster;
using Texts = std::vector<std::string>;
using RowReader = std::function<Texts(const std::string&)>;

// A value as both engines hold it: numbers to four decimals (money keeps four on the server, as
// on SQL Server, where the file keeps what was computed), dates with their time.
std::string PlainCell(std::string cell) {
  static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
  static const std::regex kDay(R"(\d{4}-\d{2}-\d{2})");
  if (std::regex_match(cell, kDay)) return cell + " 00:00:00";
  if (!std::regex_match(cell, kNumber)) return cell;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", std::stod(cell));
  std::string plain = text;
  plain.erase(plain.find_last_not_of('0') + 1);
  if (plain.back() == '.') plain.pop_back();
  return plain == "-0" ? "0" : plain;
}

// A row's cells joined by "|", each as PlainCell gives it.
std::string PlainRow(const std::string& row) {
  return testing::PlainRow(row, PlainCell);
}

// Each row as PlainRow gives it.
Texts PlainRows(Texts rows) {
  std::transform(rows.begin(), rows.end(), rows.begin(), PlainRow);
  return rows;
}

// The columns that number rows and a document's lines: the order of a document's lines is
// compared on its own, for a count and for an adjustment.
const std::set<std::string> kLineOrderColumns = {"id", "idlindoc", "numlinha", "ordenaca"};

// Every row of every table of the company but the moments work was done, table by table, the
// rows of each sorted: what two runs of the same work leave alike on either engine. The tables
// and columns are the server's; `rows` reads the company of one engine.
Texts Snapshot(const std::string& database, const RowReader& rows, bool on_server) {
  Texts snapshot;
  std::map<std::string, std::string> columns;  // the select list of each table
  PGconn* connection = testing::PgConnect(database);
  const std::vector<testing::PgColumn> described = testing::PgColumns(connection);
  PQfinish(connection);
  for (const testing::PgColumn& column : described) {
    if (testing::kMomentColumns.count(column.name) || kLineOrderColumns.count(column.name)) {
      continue;
    }
    const std::string binary =
        on_server ? "encode(" + column.name + ", 'hex')" : "lower(hex(" + column.name + "))";
    columns[column.table] += (columns[column.table].empty() ? "" : ", ") +
                             (column.type == "bytea" ? binary : column.name);
  }
  for (const auto& [table, list] : columns) {
    snapshot.push_back(table);
    Texts table_rows;
    for (const std::string& row : rows("SELECT " + list + " FROM " + table)) {
      table_rows.push_back(PlainRow(row));
    }
    std::sort(table_rows.begin(), table_rows.end());
    snapshot.insert(snapshot.end(), table_rows.begin(), table_rows.end());
  }
  return snapshot;
}

// Company codes name databases of the shared cluster: kept in lower case, as its admin folds them.
constexpr char kCompany[] = "pgdemo";

class CompanyOnTheServer : public ::testing::Test {
 protected:
  void TearDown() override { SharedCluster().DropDatabase(kCompany); }

  static std::string Server() {
    return "postgresql://" + std::string(PostgresCluster::kUser) +
           "@127.0.0.1:" + std::to_string(SharedCluster().port());
  }
  // `pellora ARGS` on the server's company, the password given as libpq takes it.
  Outcome OnServer(const std::string& args) const {
    return RunShell("PGPASSWORD='" + std::string(PostgresCluster::kPassword) + "' " +
                    PELLORA_BINARY + " --dir '" + ServerDir() + "' --company " + kCompany + " " +
                    args);
  }
  Outcome OnFile(const std::string& args) const {
    return Pellora("--dir '" + folder_.File("ficheiros") + "' --company " + kCompany + " " + args);
  }
  std::string Configuration() const {
    std::ifstream file(ServerDir() + "/orudados/PICKING." + kCompany);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string ServerDir() const { return folder_.File("servidor"); }

  // The Ids of the pending sets of movement kind `kind` on the server's company.
  std::vector<std::string> PendingOnServer(const std::string& kind) const {
    std::istringstream lines(OnServer("sets --kind " + kind).out);
    std::vector<std::string> sets;
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) sets.push_back(line.substr(0, line.find('\t')));
    return sets;
  }

  // `import --kind KIND` of every pending set of movement kind `letter`, on the server and on
  // the file company: both must import alike.
  void ImportEverySetOnBoth(const std::string& letter, const std::string& kind) {
    std::string import = "import --kind " + kind;
    for (const std::string& set : PendingOnServer(letter)) import += " --set '" + set + "'";
    const Outcome on_server = OnServer(import);
    ASSERT_EQ(on_server.status, 0) << on_server.out;
    ASSERT_EQ(OnFile(import).out, on_server.out);
  }
  // The rows of `sql` on the server's company and, each as PlainRow gives it, on the company
  // file of `dir`.
  Texts OnServerRows(const std::string& sql) const {
    return PlainRows(testing::PgRows(kCompany, sql));
  }
  Texts OnFileRows(const std::string& sql, const std::string& dir = "ficheiros") const {
    return PlainRows(testing::RowsOnFile(folder_.File(dir) + "/" + kCompany + ".db", sql));
  }

  testing::TempFolder folder_;  // the server company's configuration beside a file company
};

TEST_F(CompanyOnTheServer, TheDemoOnTheServerReadsAndImportsAsTheFileDemo) {
  const Outcome created = OnServer("demo --readings 120 --server " + Server());
  ASSERT_EQ(created.status, 0) << created.out;
  ASSERT_EQ(OnFile("demo --readings 120").status, 0);
  EXPECT_NE(Configuration().find("Servidor=" + Server() + "\n"), std::string::npos)
      << Configuration();

  for (const char* kind : {"I", "A", "T", "E", "S"}) {
    const Outcome sets = OnServer(std::string("sets --kind ") + kind);
    ASSERT_EQ(sets.status, 0) << sets.out;
    EXPECT_EQ(sets.out, OnFile(std::string("sets --kind ") + kind).out) << kind;
  }
  // The host's operations reach the company through its configuration file too.
  for (const char* operation : {"op 2000 --button sair", "op 2006 --pick-all"}) {
    const Outcome on_server = OnServer(operation);
    EXPECT_EQ(on_server.status, 0) << on_server.out;
    EXPECT_EQ(on_server.out, OnFile(operation).out) << operation;
  }
  // A company on a server has no folder of its own: the orders report's page goes beside its
  // configuration.
  const std::string page = ServerDir() + "/relatorios/oru_BC_Encomendas.html";
  const Outcome report = OnServer("op 2001");
  EXPECT_NE(report.out.find("Relatório: " + page + "\n"), std::string::npos) << report.out;
  EXPECT_TRUE(std::filesystem::exists(page));

  // Every pending set of three kinds, imported on both: the same documents, the same refusals.
  int documents = 0;
  for (const auto& [kind, operation] :
       {std::pair{"I", "inventario"}, std::pair{"A", "acerto"}, std::pair{"T", "transferencia"}}) {
    std::istringstream lines(OnFile(std::string("sets --kind ") + kind).out);
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      const std::string import = std::string("import --kind ") + operation + " --set '" +
                                 line.substr(0, line.find('\t')) + "'";
      const Outcome on_file = OnFile(import);
      const Outcome on_server = OnServer(import);
      EXPECT_EQ(on_server.out, on_file.out) << import;
      EXPECT_EQ(on_server.status, on_file.status) << import;
      documents += on_server.status == 0 ? 1 : 0;
    }
    EXPECT_EQ(OnServer(std::string("sets --kind ") + kind).out,
              OnFile(std::string("sets --kind ") + kind).out);
  }
  EXPECT_GE(documents, 2);

  // Row by row, the company on the server is the company in the file.
  const std::string file = folder_.File("ficheiros") + "/" + kCompany + ".db";
  const Texts on_server = Snapshot(
      kCompany, [](const std::string& sql) { return testing::PgRows(kCompany, sql); }, true);
  const Texts on_file = Snapshot(
      kCompany, [&](const std::string& sql) { return testing::RowsOnFile(file, sql); }, false);
  EXPECT_GT(on_server.size(), 500u);
  EXPECT_EQ(on_server, on_file);
}

// An inventory's lines are its readings' groups, in the order of the groups on both engines,
// however the server chooses to group a count this large.
TEST_F(CompanyOnTheServer, ACountsLinesComeInTheSameOrderAsOnAFile) {
  ASSERT_EQ(OnServer("demo --readings 3000 --kind I --server " + Server()).status, 0);
  ASSERT_EQ(OnFile("demo --readings 3000 --kind I").status, 0);
  ImportEverySetOnBoth("I", "inventario");
  const std::string lines =
      "SELECT NNUMDOC, NUMLINHA, ARTIGO, ARMAZEM, UNIDADE, QUANT FROM DOCGCLIN "
      "WHERE TPDOCUM = 'INV' ORDER BY NNUMDOC, NUMLINHA";
  EXPECT_GT(OnServerRows(lines).size(), 100u);
  EXPECT_EQ(OnServerRows(lines), OnFileRows(lines));
}

// An adjustment of several sets merges its readings per article key in the order they are read,
// the first reading of a key giving the price and the moment movements are counted from: the key
// order of the readings on both engines, wherever the server happens to keep their rows.
TEST_F(CompanyOnTheServer, AnAdjustmentOfEverySetMakesTheSameDocumentsAsOnAFile) {
  ASSERT_EQ(OnServer("demo --readings 2000 --kind A --server " + Server()).status, 0);
  ASSERT_EQ(OnFile("demo --readings 2000 --kind A").status, 0);
  // An update that changes no value moves the rows it touches to the end of the server's table.
  ASSERT_EQ(OnServer("sql --exec \"UPDATE oru_ARM_Picking_Movimentos SET Localizacao=Localizacao "
                     "WHERE TipoMov='A' AND Id % 7 = 0\"")
                .status,
            0);
  ImportEverySetOnBoth("A", "acerto");
  for (const char* rows :
       {"SELECT TPDOCUM, NNUMDOC, NUMLINHA, ARTIGO, ARMAZEM, UNIDADE, FACTOR, QUANT, PRUNIT "
        "FROM DOCGCLIN ORDER BY TPDOCUM, NNUMDOC, NUMLINHA",
        "SELECT TPDOC, NNUMDOC, NUMLINHA, ARTIGO, ARMAZEM, NUMSER FROM NSERMOV "
        "ORDER BY TPDOC, NNUMDOC, NUMLINHA, NUMSER"}) {
    EXPECT_GT(OnServerRows(rows).size(), 10u) << rows;
    EXPECT_EQ(OnServerRows(rows), OnFileRows(rows)) << rows;
  }
}

// Each takes the company's write lock before it reads the readings, so the second reads the
// first's work: the set they share goes into the first one's documents only, and the company is
// left as when the two run one after the other on a file company, in one order or the other.
TEST_F(CompanyOnTheServer, TwoWorkstationsImportingOverlappingSetsImportEachReadingOnce) {
  ASSERT_EQ(OnServer("demo --readings 300 --server " + Server()).status, 0);
  const std::vector<std::string> sets = PendingOnServer("A");
  ASSERT_GE(sets.size(), 3u);
  const std::string first = "import --kind acerto --set '" + sets[0] + "' --set '" + sets[1] + "'";
  const std::string second = "import --kind acerto --set '" + sets[1] + "' --set '" + sets[2] + "'";
  auto one = std::async(std::launch::async, [&] { return OnServer(first); });
  auto other = std::async(std::launch::async, [&] { return OnServer(second); });
  for (const Outcome& outcome : {one.get(), other.get()}) {
    EXPECT_EQ(outcome.status, 0) << outcome.out;
  }
  EXPECT_EQ(PendingOnServer("A"), std::vector<std::string>(sets.begin() + 3, sets.end()));

  const std::string lines =
      "SELECT TPDOCUM, COUNT(*), SUM(QUANT) FROM DOCGCLIN "
      "WHERE TPDOCUM IN ('QBR', 'SBR') GROUP BY TPDOCUM ORDER BY TPDOCUM";
  std::vector<Texts> on_files;
  for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
    const std::string dir = "ficheiros-" + std::to_string(on_files.size());
    const std::string company = "--dir '" + folder_.File(dir) + "' --company " + kCompany + " ";
    ASSERT_EQ(Pellora(company + "demo --readings 300").status, 0);
    ASSERT_EQ(Pellora(company + a).status, 0);
    ASSERT_EQ(Pellora(company + b).status, 0);
    on_files.push_back(OnFileRows(lines, dir));
  }
  const Texts on_server = OnServerRows(lines);
  EXPECT_TRUE(on_server == on_files[0] || on_server == on_files[1])
      << ::testing::PrintToString(on_server) << "\n"
      << ::testing::PrintToString(on_files);
}

TEST_F(CompanyOnTheServer, ThePasswordIsNeverWrittenOrShown) {
  const std::string password = PostgresCluster::kPassword;
  const std::string with_password = "postgresql://" + std::string(PostgresCluster::kUser) + ":" +
                                    password +
                                    "@127.0.0.1:" + std::to_string(SharedCluster().port());
  const Outcome created = Pellora("--dir '" + ServerDir() + "' --company " + kCompany +
                                  " demo --readings 10 --server " + with_password);
  ASSERT_EQ(created.status, 0) << created.out;
  EXPECT_EQ(created.out.find(password), std::string::npos) << created.out;
  EXPECT_EQ(Configuration().find(password), std::string::npos);

  const Outcome again = OnServer("demo --readings 10 --server " + with_password);
  EXPECT_NE(again.status, 0);
  EXPECT_NE(again.out.find("já existe"), std::string::npos) << again.out;
  EXPECT_EQ(again.out.find(password), std::string::npos) << again.out;

  // Without the password the company cannot be opened, and the message says where it lies.
  const Outcome refused = Pellora("--dir '" + ServerDir() + "' --company " + kCompany + " sets");
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find("127.0.0.1"), std::string::npos) << refused.out;
}

// While a command runs, the process list shows its arguments: a password given in the server's
// address is no longer there once the program has read them.
TEST_F(CompanyOnTheServer, APasswordInTheAddressIsHiddenFromTheProcessList) {
  // A server that takes the connection and never answers keeps the command waiting.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string server =
      "postgresql://pellora:Muito-Secreta@127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const std::string dir = ServerDir();

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(PELLORA_BINARY, PELLORA_BINARY, "--dir", dir.c_str(), "--company", kCompany, "demo",
          "--server", server.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  for (int tries = 0; tries < 300 && shown.find('*') == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream cmdline("/proc/" + std::to_string(child) + "/cmdline");
    shown.assign(std::istreambuf_iterator<char>(cmdline), std::istreambuf_iterator<char>());
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(listener);
  EXPECT_NE(shown.find("postgresql://pellora:*************@127.0.0.1:"), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("Muito-Secreta"), std::string::npos) << shown;
}

}  // namespace
}  // namespace pellora::app
