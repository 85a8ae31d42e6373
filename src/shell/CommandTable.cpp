// The table of commands: captions, shortcuts, tool buttons, console names and help lines.
#include "shell/CommandTable.h"

#include <algorithm>
#include <array>

#include "Parsing/ExpressionCommand.h"
#include "algebra/AlgebraCommands.h"
#include "check/CheckCommand.h"
#include "course/CourseCommands.h"
#include "shell/MenuTable.h"
#include "solvers/Commands.h"

#ifndef TAVRIX_PAGE_START_MODULE
#include "eigen/EigenCommand.h"
#include "geometry/GeometryCommand.h"
#endif

namespace tavrix {

namespace {

// The browser page's first module leaves out the two commands whose code is
// the largest: their rows stay, without a body, and the page runs them in its
// second module, the whole core, which it loads when one of them is first asked for.
#ifdef TAVRIX_PAGE_START_MODULE
constexpr void (*GeometryBody)() = nullptr;
// With a null body the row can still be found and captioned, but its Run must be tested before it
// is called. In this build the geometry and eigenvalue rows hold the same null value, so a search
// by Run cannot tell them apart.
constexpr void (*EigenBody)() = nullptr;
#else
// The headers that declare these two functions are included under the same macro test as this
// branch. The two conditions have to change together, or the names here would be undeclared.
constexpr void (*GeometryBody)() = RunGeometryCommand;
// The table names this constant and not the function itself, so its rows read the same in both
// builds and need no conditional inside the initialiser.
constexpr void (*EigenBody)() = RunEigenCommand;
#endif

// Each row is filled by position. Many neighbouring columns are strings and the two flags are both
// bool, so swapped values still compile. A long help text is made of adjacent literals that join
// into one string; a comma lost between two columns would join them as well and shift the rest of
// the row. The first four rows must keep their places, because ToolBar picks them by index; a new
// command can go after them without touching it. The row count is deduced from the list. An empty
// string marks what a command lacks, such as the shortcut of the eigenvalue row.
const auto Commands = std::to_array<CommandEntry>({
    {"N5", "&Метод Гаусса", "Ctrl+G", "GaussMethod", "Метод Гаусса", "gauss", "gauss",
     "solve a system by Gauss elimination",
     "Решает систему до 29 уравнений с тем же числом неизвестных исключением: матрица после каждого шага "
     "(при нулевом ведущем элементе строки меняются местами), затем ответы.",
     true, false, RunGaussCommand},
    {"N6", "&Определитель", "Ctrl+D", "Det", "Определитель", "det", "det", "determinant of a 2 by 2 or 3 by 3 matrix",
     "Раскладывает определитель матрицы 2×2 или 3×3 (одно число выводится как есть).", true, false,
     RunDeterminantCommand},
    {"N7", "&Правило Крамера", "Ctrl+K", "CramersRule", "Правило Крамера", "cramer", "cramer",
     "solve a system of 2 or 3 unknowns by Cramer's rule",
     "Решает систему из 2 или 3 неизвестных: каждый определитель с разложением, затем каждое неизвестное как "
     "частное; при нулевом определителе говорит, несовместна ли система или решений бесконечно много.",
     true, false, RunCramerCommand},
    {"N8", "&Вычислить выражение", "Ctrl+E", "Expression", "Вычислить выражение", "expression", "expr",
     "evaluate an expression", "Вычисляет выражение из верхнего поля; ответ заменяет содержимое нижнего поля.", false,
     false, RunExpressionCommand},
    {"InverseMatrix1", "О&братная матрица", "Ctrl+I", "", "", "", "inverse",
     "inverse of a square matrix of order 1 to 29 by Gauss-Jordan",
     "Находит обратную матрицу порядка от 1 до 29 методом Гаусса–Жордана: матрица с приписанной единичной "
     "перед каждым столбцом, затем обратная матрица и проверка A*A^-1 = E с каждым элементом произведения; "
     "для вырожденной матрицы — сообщение об ошибке.",
     true, true, RunInverseCommand},
    {"DetAnyOrder1", "Определитель &любого порядка", "Ctrl+Shift+D", "", "", "", "det-any",
     "determinant of a square matrix of order 1 to 29 by elimination",
     "Приводит квадратную матрицу порядка от 1 до 29 к треугольному виду; определитель — произведение "
     "диагональных элементов (со знаком минус при нечётном числе перестановок строк).",
     true, false, RunDeterminantAnyOrderCommand},
    {"Rank1", "&Ранг матрицы", "Ctrl+R", "", "", "", "rank", "rank of a matrix of up to 29 rows and 29 columns",
     "Находит ранг матрицы до 29 строк и 29 столбцов методом Гаусса–Жордана.", true, false, RunRankCommand},
    {"Investigation1", "&Исследование системы", "Ctrl+Shift+G", "", "", "", "solve",
     "investigate a system of up to 29 equations in up to 29 unknowns by its ranks",
     "Исследует систему до 29 уравнений с 29 неизвестными по теореме Кронекера–Капелли: два ранга, "
     "вывод о совместности, затем единственное или общее решение: базисные и свободные неизвестные, частное "
     "решение, фундаментальная система решений e1, e2, … и общее решение X = X0 + c1*e1 + ….",
     true, false, RunInvestigationCommand},
    {"MatrixMethod1", "Ма&тричный метод", "Ctrl+M", "", "", "", "matrix-method",
     "solve a square system of 1 to 29 unknowns by the inverse matrix",
     "Решает систему от 1 до 29 неизвестных с квадратной матрицей: det A ≠ 0, обратная матрица с ходом "
     "решения, каждое неизвестное как строка обратной матрицы, умноженная на столбец правых частей, и проверка "
     "A*X = B.",
     true, false, RunMatrixMethodCommand},
    {"MatrixAlgebra1", "&Действия с матрицами", "Ctrl+Shift+E", "", "", "", "matrix",
     "named matrices and tasks one a line: expressions (sums, products, ^T, ^n, ^-1, det) or equations AX=B, XA=B, "
     "AXB=C",
     "Вычисляет выражения с именованными матрицами (строка «A =» или «A1 =», затем строки матрицы): суммы, "
     "произведения (<code>*</code>, <code>·</code>, <code>×</code> или подряд: <code>2A</code>, <code>AB</code>), "
     "числа, ^T, степени ^n (целое число), обратную ^-1, определитель <code>det A</code>, <code>det(A)</code> или "
     "<code>|A|</code> и единичную матрицу E; или решает уравнение AX=B, XA=B, AXB=C, где справа может стоять "
     "выражение (<code>XA=B+C</code>): сначала det ≠ 0, в конце проверка. Несколько заданий — по одному в "
     "строке после матриц, каждое под своим заголовком. Каждое действие — шаг с матрицей, каждый элемент "
     "произведения — сумма произведений.",
     true, true, RunMatrixAlgebraCommand},
    {"InverseByComplements1", "Обратная матрица через &алгебраические дополнения", "", "", "", "", "inverse-adj",
     "inverse of a square matrix of order 1 to 4 by its algebraic complements",
     "Находит обратную матрицу порядка от 1 до 4 через алгебраические дополнения: определитель, каждое "
     "дополнение, присоединённая матрица, обратная матрица и проверка A*A^-1 = E.",
     true, false, RunInverseByComplementsCommand},
    {"DetByExpansion1", "Определитель ра&зложением", "", "", "", "", "det-expand",
     "determinant of order 1 to 6 by expansion along a row or a column",
     "Раскладывает определитель порядка от 1 до 6 по строке или столбцу с наибольшим числом нулей (или по "
     "указанной последней строкой «по строке i» / «по столбцу j»), дополнения — до порядка 3 и 2.",
     true, false, RunDeterminantByExpansionCommand},
    {"Geometry1", "Векторы и &геометрия", "Ctrl+Shift+X", "", "", "", "geometry",
     "points, vectors, lines and planes by name, then tasks: products, lengths, angles, areas, volumes, heights, "
     "a basis, equations of lines and planes, distances, intersections, projections",
     "Решает задачи векторной алгебры: сначала точки <code>A(7; 2; 4)</code> и векторы <code>a = (1; 2; 3)</code>, "
     "<code>b = 2i - j + 3k</code>, <code>c = 2a - 3b + AB</code> или длины и угол <code>|p| = 2</code>, "
     "<code>угол(p,q) = π/3</code>, затем задачи по строке: <code>AB</code>, <code>|a|</code>, <code>(a,b)</code>, "
     "<code>[a,b]</code>, <code>(a,b,c)</code>, <code>cos(a,b)</code>, <code>угол(a,b)</code>, <code>пр_b(a)</code>, "
     "<code>S(ABC)</code>, <code>V(ABCD)</code>, <code>h(D,ABC)</code>, <code>коллинеарны(a,b)</code>, "
     "<code>ортогональны(a,b)</code>, <code>компланарны(a,b,c)</code>, <code>x в базисе p,q,r</code>. Прямые и "
     "плоскости: <code>P: 2x - y + z - 5 = 0</code>, <code>L: y = 2x + 1</code>, "
     "<code>L: (x - 1)/2 = (y + 1)/3 = z/4</code>, <code>L: x = 1 + 2t, y = -1 + 3t, z = 4t</code>; задачи "
     "<code>плоскость(ABC)</code>, <code>прямая(AB)</code>, <code>расстояние(M,P)</code>, <code>угол(L,P)</code>, "
     "<code>пересечение(L,P)</code>, <code>проекция(M,P)</code>, <code>симметричная(M,P)</code>, "
     "<code>высота(D,ABC)</code>, <code>медиана(A,BC)</code>, <code>параллельны(P1,P2)</code>. Без задач "
     "четыре точки дают задачу о пирамиде, три точки на плоскости — о треугольнике, два, три и четыре вектора — "
     "свои стандартные задачи. В режиме «Дроби» "
     "ответы точные, корни упрощены.",
     true, true, GeometryBody},
    {"Eigen1", "&Собственные значения и векторы", "", "", "", "", "eigen",
     "eigenvalues and eigenvectors of a square matrix of order 2 to 4",
     "Находит собственные значения и векторы квадратной матрицы порядка от 2 до 4: A − λE, разложение "
     "det(A − λE), корни характеристического уравнения (рациональные подбором среди делителей свободного члена и "
     "схемой Горнера, квадратного уравнения — через дискриминант, точно с корнями и i; корни кубических и "
     "четвёртой степени множителей без рациональных корней — приближённо), для каждого корня систему "
     "(A − λE)x = 0 методом Гаусса и фундаментальную систему решений, затем диагонализируемость с P, D и "
     "проверкой P^-1*A*P = D.",
     true, false, EigenBody},
    {"CheckWorking1", "Проверить ре&шение", "Ctrl+Shift+H", "", "", "", "check",
     "check a hand-written chain of matrices step by step, and its answer",
     "Проверяет решение, написанное вручную: матрицы задания и каждого шага через пустую строку или строку «~», "
     "после них можно дать ответ (x1 = 1, x2 = 2). Каждая строка шага должна быть a·(строка p) + b·(строка q) "
     "предыдущей матрицы, a ≠ 0, и ранг не должен уменьшиться; о неверном шаге сказано, какая строка и какой "
     "элемент неверны и каким он должен быть. Пример: <code>1,2,3</code> / <code>3,4,5</code> / <code>~</code> / "
     "<code>1,2,3</code> / <code>0,-2,-4</code> даёт «Шаг 1: верно».",
     true, true, RunCheckCommand},
});

// The tool bar keeps its own order: the two system solvers first.
const std::array ToolBar{&Commands[0], &Commands[2], &Commands[1], &Commands[3]};

} // namespace

// The span views the static array and owns nothing, so it can be returned by value and kept for as
// long as the program runs. RunGuardedCommand searches it by Run to find the caption for a run's
// heading; if two rows shared one body, the earlier row would name both.
std::span<const CommandEntry> CommandTable() {
    return Commands;
}

// Gives pointers into the same array that CommandTable shows, not copies, so a button and its menu
// row are one object and can be compared by address. The order is Gauss, Cramer, determinant,
// expression: rows 0, 2, 1 and 3. A command added to the table gets no button until it is listed
// in ToolBar too.
std::span<const CommandEntry* const> ToolBarCommands() {
    return ToolBar;
}

// Finds a row by its console name, comparing the whole name byte by byte with case counting: "det"
// does not match "det-any", and "Det" does not match "det". The search is linear and stops at the
// first match, so console names have to be unique for every row to be reachable. An unknown name
// gives null, which the caller must test before using the result.
const CommandEntry* FindCliCommand(std::string_view name) {
    // Declaring the result as a pointer relies on the array's iterator being a plain pointer. The
    // lambda copies only the view of the name, which is enough because the search ends before this
    // function returns.
    const auto* found = std::find_if(Commands.begin(), Commands.end(),
                                     [name](const CommandEntry& entry) { return entry.CliName == name; });
    // The end position refers to no row and must not be dereferenced, so it is turned into null
    // first. Otherwise the address is that of the row in the static table, and the caller never
    // frees it.
    return found == Commands.end() ? nullptr : &*found;
}

// Works as FindCliCommand does, but on ObjectName, so a string taken from one set of names should
// not be passed to the other lookup. Here too the match is exact, the first row wins and a name
// not in the table gives null. Renaming an object in the table therefore changes what this lookup
// accepts.
const CommandEntry* FindCommandByObjectName(std::string_view name) {
    const auto* found = std::find_if(Commands.begin(), Commands.end(),
                                     [name](const CommandEntry& entry) { return entry.ObjectName == name; });
    // The pointer stays valid for the life of the program, since the table is const and its rows
    // are never moved or removed.
    return found == Commands.end() ? nullptr : &*found;
}

std::string PlainCaption(const CommandEntry& entry) {
    // This calls the overload that takes the caption's text, chosen by the argument's type, so it
    // does not recurse. The captions in the table carry an & before one letter, as in "Ма&тричный
    // метод", which is why RunGuardedCommand goes through this function for a heading and does not
    // use Caption directly.
    return PlainCaption(entry.Caption);
}

} // namespace tavrix
