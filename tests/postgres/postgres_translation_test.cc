// The add-in's SQL in PostgreSQL's spelling: the statement shapes both engines share, and what
// only this translation does: types, numbered parameters, names, the company schema's DDL and the
// errors it raises; and the server addresses that choose PostgreSQL.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "platform/postgres/pg_address.h"
#include "platform/postgres/pg_connection_parameters.h"
#include "platform/postgres/postgres_schema.h"
#include "platform/postgres/postgres_translator.h"
#include "platform/postgres/postgres_types.h"
#include "runtime/error.h"
#include "tests/company_database.h"
#include "tests/tsql/tsql_shape_cases.h"

namespace pellora::postgres {
namespace {

using tsql::Step;

class PostgresShapesTest : public ::testing::TestWithParam<tsql::ShapeCase> {};

TEST_P(PostgresShapesTest, GivesPostgresSteps) {
  const tsql::FakeSchema schema;
  EXPECT_EQ(tsql::DescribeSteps(TranslateBatch(GetParam().tsql, schema)), GetParam().postgres);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PostgresShapesTest, ::testing::ValuesIn(tsql::ShapeCases()),
                         [](const auto& info) { return info.param.name; });

class PostgresTranslatorTest : public ::testing::Test {
 protected:
  std::vector<Step> Translate(const std::string& tsql) { return TranslateBatch(tsql, schema_); }

  tsql::FakeSchema schema_;
};

// Lengths as written or SQL Server's defaults; money keeps four decimals whatever follows it.
TEST_F(PostgresTranslatorTest, SqlServerTypesAsPostgresqlDeclaresThem) {
  for (const auto& [name, declared, type] : {std::tuple{"NVARCHAR", "NVARCHAR (10)", "varchar(10)"},
                                             {"nvarchar", "nvarchar(MAX)", "text"},
                                             {"nchar", "nchar", "char(1)"},
                                             {"decimal", "decimal(10, 2)", "numeric(10,2)"},
                                             {"numeric", "numeric", "numeric(18,0)"},
                                             {"money", "money", "numeric(19,4)"},
                                             {"FLOAT", "FLOAT(53)", "double precision"},
                                             {"bit", "bit", "smallint"}}) {
    EXPECT_EQ(PostgresType(name, declared), type) << declared;
  }
  EXPECT_EQ(FoldedName("Código_Emb"), "código_emb");  // only ASCII letters fold
}

// What no query on a company shows: dates keep their milliseconds, columns their SQL Server types.
TEST_F(PostgresTranslatorTest, TheCompanySchemaKeepsMillisecondsAndSqlServerTypes) {
  const std::string ddl = PostgresSchema(testing::CompanySchemaText());
  for (const char* part : {
           "\"data\" timestamp(3) NOT NULL",
           "\nCOMMENT ON COLUMN \"docgccab\".\"data\" IS 'datetime';\n",
           "\nCOMMENT ON COLUMN \"artigos\".\"pvpsiva\" IS 'money';\n",
           "\nCOMMENT ON COLUMN \"oru_arquivodigital\".\"oru_arquivodigital_documento\" IS "
           "'image';\n",
           "\nCOMMENT ON COLUMN \"oru_artigos_fichatecnica\".\"id\" IS 'int';\n",
       }) {
    EXPECT_NE(ddl.find(part), std::string::npos) << part;
  }
}

TEST_F(PostgresTranslatorTest, LikeInsideASubqueryIsCaseBlindToo) {
  EXPECT_EQ(
      Translate(
          "DELETE FROM DOCGCLIN WHERE ARTIGO IN (SELECT CODIGO FROM ARTIGOS WHERE NOME like 'a%')")
          .at(0)
          .sql,
      "DELETE FROM DOCGCLIN WHERE ARTIGO IN (SELECT CODIGO FROM ARTIGOS WHERE NOME COLLATE "
      "\"und-x-icu\" ILIKE 'a%')");
}

TEST_F(PostgresTranslatorTest, ResultColumnsKeepTheNamesAndTypesSqlServerReports) {
  const Step step =
      Translate(
          "SELECT ISNULL(AR.ULTPRCOM, 0), AR.CODIGO + N'-' + AR.UNEMB AS [Código Emb], AR.[NOME], "
          "AR.STDISP Stock, 'x' AS 'Texto' FROM ARTIGOS AS AR")
          .at(0);
  // PostgreSQL would name them ?column?, código emb, nome, stock and texto.
  EXPECT_EQ(step.column_names,
            (std::vector<std::string>{"", "Código Emb", "NOME", "Stock", "Texto"}));
  ASSERT_EQ(step.columns.size(), 5u);
  EXPECT_EQ(
      std::tuple(step.columns[0].ado_type, step.columns[1].ado_type, step.columns[1].defined_size),
      std::tuple(adCurrency, adVarWChar, 36));
  EXPECT_TRUE(Translate("SELECT AR.*, 1 FROM ARTIGOS AR")[0].column_names.empty());
}

// A batch or a schema text it cannot run fails as PostgreSQL, naming what.
TEST_F(PostgresTranslatorTest, WhatItCannotRunFailsAsPostgresqlNamingIt) {
  for (const auto& [sql, named, schema] :
       {std::tuple{"IF (@QTT=0) UPDATE t SET a = 1", "IF sem bloco BEGIN", false},
        {"SELECT CONVERT(varchar(10), d, 103) FROM t", "estilo 103", false},
        {"SELECT TOP 10 PERCENT a FROM t", "PERCENT", false},
        {"DECLARE @x sql_variant SELECT @x = 1 UPDATE t SET a = @x", "sql_variant", false},
        {"SELECT 'x", "plicas sem fim", false},
        {"CREATE TABLE t (a sql_variant NOT NULL)", "sql_variant", true},
        {"CREATE TABLE t (a int", "", true}}) {
    try {
      schema ? (void)PostgresSchema(sql) : (void)Translate(sql);
      ADD_FAILURE() << "no error for " << sql;
    } catch (const Error& error) {
      EXPECT_EQ(error.number(), kDatabaseError) << sql;
      EXPECT_EQ(error.source(), "PostgreSQL") << sql;
      EXPECT_NE(error.description().find(named), std::string::npos) << error.description();
    }
  }
}

// Each server as whether it chooses PostgreSQL and its address as "user|password or -|host|port",
// "" when it names no PostgreSQL server.
TEST(PgAddress, ServerChoosesTheEngineAndNamesUserPasswordHostAndPort) {
  for (const auto& [server, postgres, read] :
       {std::tuple{" postgresql://vendas:p%40ss%3Aw0rd@db.empresa.pt:6432/ ", true,
                   "vendas|p@ss:w0rd|db.empresa.pt|6432"},
        {"postgresql://db.empresa.pt", true, "|-|db.empresa.pt|5432"},
        {"PostgreSQL://db.empresa.pt:6432", true, "|-|db.empresa.pt|6432"},
        {"postgres://u@db", true, "u|-|db|5432"},
        {"postgresql://vendas:@db", true, "vendas||db|5432"},
        {"postgresql://[::1]:7000", true, "|-|::1|7000"},
        {"db.empresa.pt:5432", true, "|-|db.empresa.pt|5432"},
        {"db.empresa.pt,5432", true, "|-|db.empresa.pt|5432"},
        {"SERVIDOR\\SQLEXPRESS", false, ""},
        {"db.empresa.pt,1433", false, ""},
        {"db.empresa.pt:54321", false, ""},
        {"/var/lib/pellora", false, ""},
        {"", false, ""},
        {"SERVIDOR", false, ""},
        {"postgresql://", true, ""},
        {"postgresql://u:p@", true, ""},
        {"postgresql://db:0", true, ""},
        {"postgresql://db:70000", true, ""},
        {"postgresql://db:5x", true, ""},
        {"postgresql://db:", true, ""},
        {"postgresql://u%4@db", true, ""},
        {"postgresql://db/x", true, ""},
        {"postgresql://[::1", true, ""}}) {
    EXPECT_EQ(SelectsPostgres(server), postgres) << server;
    const auto address = ParsePgAddress(server);
    EXPECT_EQ(address ? address->user + "|" + address->password.value_or("-") + "|" +
                            address->host + "|" + std::to_string(address->port)
                      : "",
              read)
        << server;
  }
}

TEST(PgAddress, PasswordNeverShownNorPutInAConnectionText) {
  const auto address = ParsePgAddress("postgresql://vendas:Segr3do@db:6432");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->Display(), "vendas@db:6432");

  const ConnectionParameters parameters(*address, "EMPRESA", std::chrono::seconds(5));
  ASSERT_NE(parameters.ValueOf("password"), nullptr);
  EXPECT_STREQ(parameters.ValueOf("password"), "Segr3do");
  EXPECT_STREQ(parameters.ValueOf("dbname"), "EMPRESA");
  for (const char* const* value = parameters.values(); *value != nullptr; ++value) {
    if (std::string(*value) != "Segr3do") {
      EXPECT_EQ(std::string(*value).find("Segr3do"), std::string::npos) << *value;
    }
  }
  // Without a password, none is sent: libpq then asks PGPASSWORD and ~/.pgpass.
  const ConnectionParameters without(*ParsePgAddress("postgresql://vendas@db"), "EMPRESA",
                                     std::chrono::seconds(5));
  EXPECT_EQ(without.ValueOf("password"), nullptr);
  EXPECT_NE(std::string(without.ValueOf("options")).find("lock_timeout=5000"), std::string::npos);
}

}  // namespace
}  // namespace pellora::postgres
