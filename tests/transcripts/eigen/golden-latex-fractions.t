# The golden LaTeX of eigen in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex eigen
stdin:
2,1
1,2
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
\section*{Задание 1. Собственные значения и векторы}
\[
\left(\begin{array}{rr}
2 & 1 \\
1 & 2
\end{array}\right)
\]
\medskip

\emph{\(\displaystyle A-\lambda E=\)}
\[
\left(\begin{array}{rr}
2-\lambda  & 1 \\
1 & 2-\lambda 
\end{array}\right)
\]
\[ \text{det(A}\allowbreak\ \text{-}\allowbreak\ \text{\ensuremath{\lambda}E)}=\left(2-\lambda \right)\cdot \left(2-\lambda \right)-1\cdot 1={\lambda }^{2}-4\lambda +3 \]
{Проверка: det A = 3 --- свободный член, (-1)\textasciicircum{}1*tr A = -4 --- коэффициент при \ensuremath{\lambda}}

\[ \text{Характеристическое}\allowbreak\ \text{уравнение: }{\lambda }^{2}-4\lambda +3=0 \]
\[ D=16-12=4 \]
\[ \lambda =\frac{4\pm 2}{2} \]
\[ \lambda =3,\text{ }\lambda =1 \]
\[ {\lambda }_{1}=3,\text{ }{\lambda }_{2}=1 \]
\textbf{\(\displaystyle {\lambda }_{1}=3\):}

\textbf{\(\displaystyle \left(A-{\lambda }_{1}E\right)\cdot x=0\):}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr}
-1 & 1 \\
1 & -1
\end{array}\right)
\begin{array}{l}
\cdot \left(-1\right) \\
+\text{стр.}1\cdot 1
\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rr}
1 & -1 \\
0 & 0
\end{array}\right)
\]
\textbf{Ранг = 1}

\textbf{Базисные неизвестные: \(\displaystyle {x}_{1}\); свободные: \(\displaystyle {x}_{2}\)}

\textbf{Фундаментальная система решений: \(\displaystyle \left(1;1\right)\)}

\textbf{\(\displaystyle {\lambda }_{2}=1\):}

\textbf{\(\displaystyle \left(A-{\lambda }_{2}E\right)\cdot x=0\):}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr}
1 & 1 \\
1 & 1
\end{array}\right)
\begin{array}{l}
 \\
+\text{стр.}1\cdot \left(-1\right)
\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rr}
1 & 1 \\
0 & 0
\end{array}\right)
\]
\textbf{Ранг = 1}

\textbf{Базисные неизвестные: \(\displaystyle {x}_{1}\); свободные: \(\displaystyle {x}_{2}\)}

\textbf{Фундаментальная система решений: \(\displaystyle \left(1;-1\right)\)}

\textbf{Ответ:}

\[ \boxed{{\lambda }_{1}=3\text{: }x=c\cdot \left(1;1\right),\text{ }c\neq 0} \]
\[ \boxed{{\lambda }_{2}=1\text{: }x=c\cdot \left(1;-1\right),\text{ }c\neq 0} \]
\textbf{Матрица диагонализируема}

\emph{\(\displaystyle P=\)}
\[
\left(\begin{array}{rr}
1 & 1 \\
1 & -1
\end{array}\right)
\]
\emph{\(\displaystyle D=\)}
\[
\left(\begin{array}{rr}
3 & 0 \\
0 & 1
\end{array}\right)
\]
\textbf{Проверка: \(\displaystyle {P}^{-1}\cdot A\cdot P=D\)}

\[
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|rr}
1 & 1 & 1 & 0 \\
1 & -1 & 0 & 1
\end{array}\right)
\begin{array}{l}
 \\
+\text{стр.}1\cdot \left(-1\right)
\end{array}
\]
\[
\renewcommand{\arraystretch}{1.6}
\sim\quad
\left(\begin{array}{rr|rr}
1 & 1 & 1 & 0 \\
0 & -2 & -1 & 1
\end{array}\right)
\begin{array}{l}
+\text{стр.}2\cdot \frac{1}{2} \\
\cdot \left(-\frac{1}{2}\right)
\end{array}
\]
\[
\renewcommand{\arraystretch}{1.6}
\sim\quad
\left(\begin{array}{rr|rr}
1 & 0 & \frac{1}{2} & \frac{1}{2} \\
0 & 1 & \frac{1}{2} & -\frac{1}{2}
\end{array}\right)
\]
\textbf{Обратная матрица:}
\[
\renewcommand{\arraystretch}{1.6}
\left(\begin{array}{rr}
\frac{1}{2} & \frac{1}{2} \\
\frac{1}{2} & -\frac{1}{2}
\end{array}\right)
\]
\emph{\(\displaystyle {P}^{-1}\cdot A\cdot P=\)}
\[
\left(\begin{array}{rr}
3 & 0 \\
0 & 1
\end{array}\right)
\]
\end{document}
stderr:
status: 0
