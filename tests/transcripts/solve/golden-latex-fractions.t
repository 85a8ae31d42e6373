# The golden LaTeX of solve in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex solve
stdin:
1,1,1,3
1,2,3,6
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
\section*{Задание 1. Исследование системы}
\[
\left(\begin{array}{rrrr}
1 & 1 & 1 & 3 \\
1 & 2 & 3 & 6
\end{array}\right)
\]
\medskip

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rrr|r}
1 & 1 & 1 & 3 \\
1 & 2 & 3 & 6
\end{array}\right)
\begin{array}{l}
 \\
+\,\text{стр.}\,1\cdot\left(-1\right)
\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rrr|r}
1 & 1 & 1 & 3 \\
0 & 1 & 2 & 3
\end{array}\right)
\begin{array}{l}
+\,\text{стр.}\,2\cdot\left(-1\right) \\

\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rrr|r}
1 & 0 & -1 & 0 \\
0 & 1 & 2 & 3
\end{array}\right)
\]
\textbf{\(\displaystyle \text{Ранг}\allowbreak\ \text{матрицы}\allowbreak\ \text{системы}=2,\) \(\displaystyle \text{ранг}\allowbreak\ \text{расширенной}\allowbreak\ \text{матрицы}=2\)}

\textbf{Система имеет бесконечно много решений}

\[ {x}_{1}={x}_{3} \]
\[ {x}_{2}=3-2{x}_{3} \]
\[ \boxed{\text{Базисные}\allowbreak\ \text{неизвестные: }{x}_{1},\text{ }{x}_{2}} \]
\[ \boxed{\text{Свободная}\allowbreak\ \text{неизвестная: }{x}_{3}} \]
\par\noindent\hspace*{\mathindent}\fbox{\parbox{\dimexpr\linewidth-\mathindent-2\fboxsep-2\fboxrule\relax}{\raggedright\hangindent=\mathindent\hangafter=1\(\displaystyle \text{Частное}\allowbreak\ \text{решение}\allowbreak\ \text{(свободные}\allowbreak\ \text{неизвестные}\allowbreak\ \text{равны}\allowbreak\ \text{0): }{X}_{0}=\left(0;3;0\right)\)}}\par\medskip
\textbf{Фундаментальная система решений однородной системы:}

\[ {e}_{1}={\renewcommand{\arraystretch}{1.4}\left(\begin{array}{r}1 \\ -2 \\ 1\end{array}\right)} \]
\[ X={X}_{0}+{c}_{1}\cdot {e}_{1} \]
\end{document}
stderr:
status: 0
