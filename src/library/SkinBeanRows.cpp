/*
 * Turns one row of a query into a record by column position, so the column lists in the header,
 * the indexes here and the field order of the records must change together.
 */
#include "library/SkinBeanRows.h"

#include <string>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

namespace {

std::string text(const SQLite::Statement& row, int index) {
    const SQLite::Column column = row.getColumn(index);
    return column.isNull() ? std::string() : column.getString();
}

int number(const SQLite::Statement& row, int index) {
    const SQLite::Column column = row.getColumn(index);
    return column.isNull() ? 0 : column.getInt();
}

}  // namespace

MySkinBean SkinBeanRows::ReadMySkin(const SQLite::Statement& row) {
    return {number(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4), text(row, 5)};
}

CacheSkinBean SkinBeanRows::ReadCacheSkin(const SQLite::Statement& row) {
    // Here the name is column 1 and the skin id column 2, the reverse of the order in ReadMySkin.
    return {number(row, 0), text(row, 1), text(row, 2), text(row, 3), text(row, 4)};
}

SkinDetailCountBean SkinBeanRows::ReadSkinDetail(const SQLite::Statement& row) {
    return {text(row, 0), number(row, 1), number(row, 2), number(row, 3), number(row, 4)};
}
