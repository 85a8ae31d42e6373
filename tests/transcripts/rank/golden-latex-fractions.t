# The golden LaTeX of rank in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex rank
stdin:
1,2,3,4
2,4,6,8
1,0,1,0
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
\section*{Задание 1. Ранг матрицы}
\[
\left(\begin{array}{rrrr}
1 & 2 & 3 & 4 \\
2 & 4 & 6 & 8 \\
1 & 0 & 1 & 0
\end{array}\right)
\]
\medskip

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rrrr}
1 & 2 & 3 & 4 \\
2 & 4 & 6 & 8 \\
1 & 0 & 1 & 0
\end{array}\right)
\begin{array}{l}
 \\
+\,\text{стр.}\,1\cdot\left(-2\right) \\
+\,\text{стр.}\,1\cdot\left(-1\right)
\end{array}
\]
\[ \text{стр.}\,2 \leftrightarrow \text{стр.}\,3 \]
\[
\sim\quad
\left(\begin{array}{rrrr}
1 & 2 & 3 & 4 \\
0 & -2 & -2 & -4 \\
0 & 0 & 0 & 0
\end{array}\right)
\]
\[
\renewcommand{\arraystretch}{1.6}
\sim\quad
\left(\begin{array}{rrrr}
1 & 2 & 3 & 4 \\
0 & -2 & -2 & -4 \\
0 & 0 & 0 & 0
\end{array}\right)
\begin{array}{l}
+\,\text{стр.}\,2\cdot1 \\
\cdot\left(-\frac{1}{2}\right) \\

\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rrrr}
1 & 0 & 1 & 0 \\
0 & 1 & 1 & 2 \\
0 & 0 & 0 & 0
\end{array}\right)
\]
\[ \boxed{\text{Ранг}=2} \]
\end{document}
stderr:
status: 0
