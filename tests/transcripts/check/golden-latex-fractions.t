# The golden LaTeX of check in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex check
stdin:
1,2,3
3,4,5
~
1,2,3
0,-2,-3
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Проверить решение}
\[
\left(\begin{array}{rrr}
1 & 2 & 3 \\
3 & 4 & 5
\end{array}\right)
\]
\noindent \textasciitilde{}\par
\[
\left(\begin{array}{rrr}
1 & 2 & 3 \\
0 & -2 & -3
\end{array}\right)
\]
\medskip

\textbf{Шаг 1: ошибка}

\emph{Строка 2 не получается из строк предыдущей матрицы.}

\emph{Похоже на \(\displaystyle \text{стр.}2+\text{стр.}1\cdot \left(-3\right)\): в столбце 3 должно быть \(\displaystyle -4\), а записано \(\displaystyle -3\).}

\[
\left(\begin{array}{rrr}
1 & 2 & 3 \\
0 & -2 & \boxed{-3}
\end{array}\right)
\]
\emph{Последняя матрица ступенчатая, но ещё не приведённая.}

\textbf{Итог: 1 ошибка, в шаге 1}

\end{document}
stderr:
status: 0
