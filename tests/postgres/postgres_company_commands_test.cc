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
#include <tuple>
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

// Each row's cells as PlainCell gives them.
Texts PlainRows(Texts rows) {
  for (std::string& row : rows) row = testing::PlainRow(row, PlainCell);
  return rows;
}

// The columns that number rows, which each engine counts on its own.
const std::set<std::string> kRowNumberColumns = {"id", "idlindoc"};

// Company codes name databases of the shared cluster: kept in lower case, as its admin folds them.
constexpr char kCompany[] = "pgdemo";

// Every row of every table of the company but the moments work was done, table by table, the
// rows of each sorted: what two runs of the same work leave alike on either engine. The tables
// and columns are the server's; `rows` reads the company of one engine, each cell plain.
Texts Snapshot(const RowReader& rows, bool on_server) {
  std::map<std::string, std::string> columns;  // the select list of each table
  PGconn* connection = testing::PgConnect(kCompany);
  for (const testing::PgColumn& column : testing::PgColumns(connection)) {
    if (testing::kMomentColumns.count(column.name) || kRowNumberColumns.count(column.name)) {
      continue;
    }
    const std::string binary =
        on_server ? "encode(" + column.name + ", 'hex')" : "lower(hex(" + column.name + "))";
    columns[column.table] += (columns[column.table].empty() ? "" : ", ") +
                             (column.type == "bytea" ? binary : column.name);
  }
  PQfinish(connection);
  Texts snapshot;
  for (const auto& [table, list] : columns) {
    snapshot.push_back(table);
    Texts table_rows = rows("SELECT " + list + " FROM " + table);
    std::sort(table_rows.begin(), table_rows.end());
    snapshot.insert(snapshot.end(), table_rows.begin(), table_rows.end());
  }
  return snapshot;
}

// The company on the server is configured in the folder "servidor"; the same company as a file
// lies in "ficheiros".
class CompanyOnTheServer : public ::testing::Test {
 protected:
  void SetUp() override { setenv("PGPASSWORD", PostgresCluster::kPassword, 1); }
  void TearDown() override {
    unsetenv("PGPASSWORD");  // the other tests of the program give it where they need it
    SharedCluster().DropDatabase(kCompany);
  }

  static std::string Server(const std::string& password = "") {
    return "postgresql://" + std::string(PostgresCluster::kUser) + password +
           "@127.0.0.1:" + std::to_string(SharedCluster().port());
  }
  std::string Options(const std::string& dir) const {
    return "--dir '" + folder_.File(dir) + "' --company " + kCompany + " ";
  }
  Outcome OnServer(const std::string& args) const { return Pellora(Options("servidor") + args); }
  Outcome OnFile(const std::string& args) const { return Pellora(Options("ficheiros") + args); }
  std::string Configuration() const {
    return testing::TempFolder::Read(folder_.File("servidor/orudados/PICKING.") + kCompany);
  }

  // The rows of `sql` on the server's company and on the company file of `dir`, each as PlainRow
  // gives it.
  Texts OnServerRows(const std::string& sql) const {
    return PlainRows(testing::PgRows(kCompany, sql));
  }
  Texts OnFileRows(const std::string& sql, const std::string& dir = "ficheiros") const {
    return PlainRows(testing::RowsOnFile(folder_.File(dir) + "/" + kCompany + ".db", sql));
  }

  testing::TempFolder folder_;
};

TEST_F(CompanyOnTheServer, TheDemoOnTheServerReadsAndImportsAsTheFileDemo) {
  ASSERT_EQ(OnServer("demo --readings 120 --server " + Server()).status, 0);
  ASSERT_EQ(OnFile("demo --readings 120").status, 0);
  EXPECT_NE(Configuration().find("Servidor=" + Server() + "\n"), std::string::npos)
      << Configuration();
  // The listings and the host's operations reach the company through its configuration file.
  for (const char* command : {"sets --kind I", "sets --kind A", "sets --kind T", "sets --kind E",
                              "sets --kind S", "op 2000 --button sair", "op 2006 --pick-all"}) {
    const Outcome on_server = OnServer(command);
    EXPECT_EQ(on_server.status, 0) << on_server.out;
    EXPECT_EQ(on_server.out, OnFile(command).out) << command;
  }
  // A company on a server has no folder of its own: the orders report's page goes beside its
  // configuration.
  const std::string page = folder_.File("servidor/relatorios/oru_BC_Encomendas.html");
  const Outcome report = OnServer("op 2001");
  EXPECT_NE(report.out.find("Relatório: " + page + "\n"), std::string::npos) << report.out;
  EXPECT_TRUE(std::filesystem::exists(page));

  // Every pending set of three kinds, imported on both: the same documents, the same refusals.
  int documents = 0;
  for (const auto& [kind, operation] :
       {std::pair{"I", "inventario"}, std::pair{"A", "acerto"}, std::pair{"T", "transferencia"}}) {
    for (const std::string& set : PendingSets(Options("ficheiros"), kind)) {
      const std::string import = std::string("import --kind ") + operation + " --set '" + set + "'";
      const Outcome on_file = OnFile(import), on_server = OnServer(import);
      EXPECT_EQ(std::tie(on_server.status, on_server.out), std::tie(on_file.status, on_file.out))
          << import;
      documents += on_server.status == 0 ? 1 : 0;
    }
    EXPECT_EQ(OnServer(std::string("sets --kind ") + kind).out,
              OnFile(std::string("sets --kind ") + kind).out);
  }
  EXPECT_GE(documents, 2);
  // One sale of every exit set read against an order: the readings, in their orders' line
  // order, tie across the orders.
  std::string sale = "import --kind venda --doc-type FA --series 1";
  std::istringstream exits(OnFile("sets --kind S").out);
  for (std::string line; std::getline(exits, line);) {
    if (line.rfind("Id\t", 0) != 0 && line.back() != '\t') {
      sale += " --set '" + line.substr(0, line.find('\t')) + "'";
    }
  }
  const Outcome sold_on_file = OnFile(sale), sold_on_server = OnServer(sale);
  EXPECT_EQ(std::tie(sold_on_server.status, sold_on_server.out),
            std::tie(sold_on_file.status, sold_on_file.out));
  EXPECT_EQ(sold_on_file.status, 0) << sale << "\n" << sold_on_file.out;

  // Row by row, the company on the server is the company in the file.
  const Texts on_server = Snapshot([&](const std::string& sql) { return OnServerRows(sql); }, true);
  EXPECT_GT(on_server.size(), 500u);
  EXPECT_EQ(on_server, Snapshot([&](const std::string& sql) { return OnFileRows(sql); }, false));
}

// Each takes the company's write lock before it reads the readings, so the second reads the
// first's work: the set they share goes into the first one's documents only, and the company is
// left as when the two run one after the other on a file company, in one order or the other.
TEST_F(CompanyOnTheServer, TwoWorkstationsImportingOverlappingSetsImportEachReadingOnce) {
  ASSERT_EQ(OnServer("demo --readings 300 --server " + Server()).status, 0);
  const std::vector<std::string> sets = PendingSets(Options("servidor"), "A");
  ASSERT_GE(sets.size(), 3u);
  const std::string first = "import --kind acerto --set '" + sets[0] + "' --set '" + sets[1] + "'";
  const std::string second = "import --kind acerto --set '" + sets[1] + "' --set '" + sets[2] + "'";
  auto one = std::async(std::launch::async, [&] { return OnServer(first); });
  auto other = std::async(std::launch::async, [&] { return OnServer(second); });
  for (const Outcome& outcome : {one.get(), other.get()}) {
    EXPECT_EQ(outcome.status, 0) << outcome.out;
  }
  EXPECT_EQ(PendingSets(Options("servidor"), "A"),
            std::vector<std::string>(sets.begin() + 3, sets.end()));

  const std::string lines =
      "SELECT TPDOCUM, COUNT(*), SUM(QUANT) FROM DOCGCLIN "
      "WHERE TPDOCUM IN ('QBR', 'SBR') GROUP BY TPDOCUM ORDER BY TPDOCUM";
  std::vector<Texts> on_files;
  for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
    const std::string dir = "ficheiros-" + std::to_string(on_files.size());
    for (const std::string& command : {std::string("demo --readings 300"), a, b}) {
      ASSERT_EQ(Pellora(Options(dir) + command).status, 0) << command;
    }
    on_files.push_back(OnFileRows(lines, dir));
  }
  const Texts on_server = OnServerRows(lines);
  EXPECT_TRUE(on_server == on_files[0] || on_server == on_files[1])
      << ::testing::PrintToString(on_server) << "\n"
      << ::testing::PrintToString(on_files);
}

TEST_F(CompanyOnTheServer, ThePasswordIsNeverWrittenOrShown) {
  const std::string password = PostgresCluster::kPassword;
  unsetenv("PGPASSWORD");
  const std::string demo = "demo --readings 10 --server " + Server(":" + password);
  const Outcome created = OnServer(demo);
  ASSERT_EQ(created.status, 0) << created.out;
  const Outcome again = OnServer(demo);
  EXPECT_NE(again.status, 0);
  EXPECT_NE(again.out.find("já existe"), std::string::npos) << again.out;
  for (const std::string& shown : {created.out, again.out, Configuration()}) {
    EXPECT_EQ(shown.find(password), std::string::npos) << shown;
  }
  // Without the password the company cannot be opened, and the message says where it lies.
  const Outcome refused = OnServer("sets");
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find("127.0.0.1"), std::string::npos) << refused.out;
}

// While a command runs, the process list shows its arguments: a password given in the server's
// address is no longer there once the program has read them.
TEST_F(CompanyOnTheServer, APasswordInTheAddressIsHiddenFromTheProcessList) {
  // A server that takes the connection and never answers keeps the command waiting, so the test
  // can wait for a loaded machine to start it.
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
  const std::string dir = folder_.File("servidor");

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(PELLORA_BINARY, PELLORA_BINARY, "--dir", dir.c_str(), "--company", kCompany, "demo",
          "--server", server.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  for (int tries = 0; tries < 2000 && shown.find('*') == std::string::npos; ++tries) {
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
